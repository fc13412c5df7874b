import { openExistingDatabase } from '../data/open-existing-database';

export const INVENTORY_TIMEOUT_MS = 3_000;

export interface ObjectStoreCount {
  name: string;
  count: number;
}

/** One database of the browser's profile; `error` says why its stores are missing. */
export interface IndexedDbInventoryEntry {
  name: string;
  version: number;
  stores: ObjectStoreCount[];
  error?: string;
}

/**
 * The record counts of every store of every database the browser lists, each database within the time limit; the
 * inventory never fails and never creates a database. Undefined when the browser cannot list its databases.
 */
export async function readIndexedDbInventory(
  indexedDB: IDBFactory | undefined,
  timeoutMs = INVENTORY_TIMEOUT_MS,
): Promise<IndexedDbInventoryEntry[] | undefined> {
  if (typeof indexedDB?.databases !== 'function') return undefined;
  let listed: IDBDatabaseInfo[];
  try {
    listed = await indexedDB.databases();
  } catch {
    return undefined;
  }
  const named = listed.filter((info): info is IDBDatabaseInfo & { name: string } => !!info.name);
  return Promise.all(named.map((info) => inventoryEntry(indexedDB, info.name, info.version ?? 0, timeoutMs)));
}

async function inventoryEntry(
  indexedDB: IDBFactory,
  name: string,
  version: number,
  timeoutMs: number,
): Promise<IndexedDbInventoryEntry> {
  let timer: ReturnType<typeof setTimeout> | undefined;
  const timedOut = new Promise<never>((_, reject) => {
    timer = setTimeout(() => reject(new Error(`timed out after ${timeoutMs}ms`)), timeoutMs);
  });
  try {
    return { name, version, stores: await Promise.race([storeCounts(indexedDB, name), timedOut]) };
  } catch (error: unknown) {
    return { name, version, stores: [], error: error instanceof Error ? error.message : String(error) };
  } finally {
    clearTimeout(timer);
  }
}

async function storeCounts(indexedDB: IDBFactory, name: string): Promise<ObjectStoreCount[]> {
  let database: IDBDatabase;
  try {
    database = await openExistingDatabase(indexedDB, name);
  } catch {
    throw new Error(`Could not open ${name}`);
  }
  try {
    return await countAll(database);
  } catch {
    throw new Error(`Could not read ${name}`);
  } finally {
    // Also after a time-out: the late answer still closes what it opened.
    database.close();
  }
}

function countAll(database: IDBDatabase): Promise<ObjectStoreCount[]> {
  const names = Array.from(database.objectStoreNames).sort();
  if (names.length === 0) return Promise.resolve([]);
  return new Promise((resolve, reject) => {
    const transaction = database.transaction(names, 'readonly');
    const counts: ObjectStoreCount[] = [];
    for (const store of names) {
      const request = transaction.objectStore(store).count();
      request.onsuccess = () => counts.push({ name: store, count: request.result });
    }
    // Requests of one transaction answer in their order, so the counts keep the names' order.
    transaction.oncomplete = () => resolve(counts);
    transaction.onerror = () => reject(transaction.error ?? new Error('read failed'));
    transaction.onabort = () => reject(transaction.error ?? new Error('read aborted'));
  });
}

