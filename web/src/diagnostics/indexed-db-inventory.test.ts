import { IDBFactory } from 'fake-indexeddb';

import { useFakeClock } from '../data/testing/data-test-providers';
import { readIndexedDbInventory } from './indexed-db-inventory';

function createDatabase(factory: IDBFactory, name: string, stores: Record<string, number>): Promise<void> {
  return new Promise((resolve, reject) => {
    const request = factory.open(name, 3);
    request.onupgradeneeded = () => {
      for (const [store, count] of Object.entries(stores)) {
        const created = request.result.createObjectStore(store, { autoIncrement: true });
        for (let index = 0; index < count; index += 1) created.add({ index });
      }
    };
    request.onsuccess = () => {
      request.result.close();
      resolve();
    };
    request.onerror = () => reject(request.error);
  });
}

/** The factory with some names listed that it does not have, and some whose open never answers. */
function withListed(factory: IDBFactory, extra: string[], hanging: string[] = []): IDBFactory {
  return {
    databases: async () => [...(await factory.databases()), ...extra.map((name) => ({ name, version: 1 }))],
    open: (name: string) => (hanging.includes(name) ? ({} as IDBOpenDBRequest) : factory.open(name)),
  } as unknown as IDBFactory;
}

afterEach(() => vi.useRealTimers());

describe('the IndexedDB inventory', () => {
  it('counts the records of every store, sorted by name, and skips unnamed databases', async () => {
    const factory = new IDBFactory();
    await createDatabase(factory, 'qor-logs', { logs: 3, meta: 1, archive: 0 });
    const listed = { databases: async () => [...(await factory.databases()), { version: 1 }], open: factory.open.bind(factory) };
    expect(await readIndexedDbInventory(listed as unknown as IDBFactory)).toEqual([
      {
        name: 'qor-logs',
        version: 3,
        stores: [
          { name: 'archive', count: 0 },
          { name: 'logs', count: 3 },
          { name: 'meta', count: 1 },
        ],
      },
    ]);
  });

  it('lists a database deleted meanwhile as not opened, without creating it', async () => {
    const factory = new IDBFactory();
    expect(await readIndexedDbInventory(withListed(factory, ['gone']))).toEqual([
      { name: 'gone', version: 1, stores: [], error: 'Could not open gone' },
    ]);
    expect(await factory.databases()).toEqual([]);
  });

  it('gives a database whose open hangs the time-out error after 3000 ms and still answers the others', async () => {
    const factory = new IDBFactory();
    await createDatabase(factory, 'fine', { rows: 2 });
    useFakeClock();
    const inventory = readIndexedDbInventory(withListed(factory, ['stuck'], ['stuck']));
    // The in-memory database answers on real turns of the event loop, which the fake clock leaves running.
    for (let turn = 0; turn < 50; turn += 1) await new Promise((resolve) => setImmediate(resolve));
    await vi.advanceTimersByTimeAsync(2_999);
    let done = false;
    void inventory.then(() => (done = true));
    await Promise.resolve();
    expect(done).toBe(false);
    await vi.advanceTimersByTimeAsync(1);
    expect(await inventory).toEqual([
      { name: 'fine', version: 3, stores: [{ name: 'rows', count: 2 }] },
      { name: 'stuck', version: 1, stores: [], error: 'timed out after 3000ms' },
    ]);
  });

  it('is absent where the browser cannot list its databases', async () => {
    expect(await readIndexedDbInventory(undefined)).toBeUndefined();
    expect(await readIndexedDbInventory({ open: () => undefined } as unknown as IDBFactory)).toBeUndefined();
  });
});
