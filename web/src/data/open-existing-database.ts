/**
 * Opens a database the browser lists, without ever creating one: a name deleted meanwhile would be created by the
 * open, so its upgrade is aborted and the open fails.
 */
export function openExistingDatabase(indexedDB: IDBFactory, name: string): Promise<IDBDatabase> {
  return new Promise((resolve, reject) => {
    const request = indexedDB.open(name);
    let missing = false;
    request.onupgradeneeded = () => {
      missing = true;
      request.transaction?.abort();
    };
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(new Error(missing ? 'Database does not exist' : 'Could not open the database'));
  });
}
