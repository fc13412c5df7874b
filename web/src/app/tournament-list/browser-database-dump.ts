import { openExistingDatabase } from '../../data/open-existing-database';

/**
 * Every IndexedDB database of the profile as JSON entries "<database>-<store>.json" holding all records. A database
 * is only read: opening a name that does not exist is aborted, so the dump never creates one. Any failure gives an
 * empty dump, written to the console.
 */
export async function browserDatabaseDump(indexedDB: IDBFactory): Promise<Record<string, string>> {
  const entries: Record<string, string> = {};
  try {
    for (const { name } of await indexedDB.databases()) {
      if (!name) continue;
      const database = await openExistingDatabase(indexedDB, name);
      try {
        for (const store of Array.from(database.objectStoreNames)) {
          entries[`${name}-${store}.json`] = JSON.stringify(await allRecords(database, store));
        }
      } finally {
        database.close();
      }
    }
  } catch (error: unknown) {
    console.error('Failed to dump database:', error);
    return {};
  }
  return entries;
}

function allRecords(database: IDBDatabase, store: string): Promise<unknown[]> {
  return new Promise((resolve, reject) => {
    const transaction = database.transaction(store, 'readonly');
    const request = transaction.objectStore(store).getAll();
    request.onsuccess = () => resolve(request.result as unknown[]);
    transaction.onerror = () => reject(new Error('Transaction error'));
  });
}
