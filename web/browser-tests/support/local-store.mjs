import { assertEventually } from './eventually.mjs';

// The application's local tournament store as another writer leaves it: rows written straight into IndexedDB
// before the page's own store opens them.
const TIMEOUT = 20_000;

/**
 * A page of the served build whose store `database` holds `rows`, with the machine id set; `beforeLoad` runs in
 * the page before its scripts on every load (a desktop global, for example).
 */
export async function pageWithStoredRows(served, { database, rows, machineId, beforeLoad }) {
  const page = await served.browser.context.newPage();
  if (beforeLoad) await page.addInitScript(beforeLoad);
  await page.goto(served.baseUrl);
  await page.locator('app-root > router-outlet').waitFor({ state: 'attached', timeout: TIMEOUT });
  await page.evaluate(
    async ({ database, rows, machineId }) => {
      localStorage.setItem('qorsync_machine_id', machineId);
      // The application's schema, in case it has not opened its store yet.
      const open = indexedDB.open(database, 10);
      open.onupgradeneeded = () => {
        open.result.createObjectStore('tournamentMeta', { keyPath: '_id' });
        open.result
          .createObjectStore('tournamentTransactions', { keyPath: '_id' })
          .createIndex('[tournamentId+sync.deleted+number]', ['tournamentId', 'sync.deleted', 'number']);
      };
      const db = await new Promise((resolve, reject) => {
        open.onsuccess = () => resolve(open.result);
        open.onerror = () => reject(open.error);
      });
      const write = db.transaction('tournamentTransactions', 'readwrite');
      for (const row of rows) write.objectStore('tournamentTransactions').put(row);
      await new Promise((resolve, reject) => {
        write.oncomplete = resolve;
        write.onerror = () => reject(write.error);
      });
      db.close();
    },
    { database, rows, machineId },
  );
  return page;
}

/** How many rows of the tournament the page's store `database` holds, deleted ones included. */
export function storedRowCount(page, database, tournamentId) {
  return page.evaluate(
    async ({ database, tournamentId }) => {
      const open = indexedDB.open(database);
      const db = await new Promise((resolve, reject) => {
        open.onsuccess = () => resolve(open.result);
        open.onerror = () => reject(open.error);
      });
      try {
        if (!db.objectStoreNames.contains('tournamentTransactions')) return 0;
        const all = db.transaction('tournamentTransactions').objectStore('tournamentTransactions').getAll();
        const rows = await new Promise((resolve, reject) => {
          all.onsuccess = () => resolve(all.result);
          all.onerror = () => reject(all.error);
        });
        return rows.filter((row) => row.tournamentId === tournamentId).length;
      } finally {
        db.close();
      }
    },
    { database, tournamentId },
  );
}

/**
 * Reloads the page once its store holds more rows of the tournament than `before` and no more are on their way: a
 * change reaches the store only after the engine's quiet time, and a reload before that would not find it. What
 * first arrives may be an earlier change still on its way when `before` was counted, so the count must also stay
 * put for longer than the quiet time.
 */
export async function reloadOnceStored(page, { database, tournamentId, before }) {
  await assertEventually(async () => (await storedRowCount(page, database, tournamentId)) > before, true, { timeout: TIMEOUT });
  const deadline = Date.now() + TIMEOUT;
  let count = await storedRowCount(page, database, tournamentId);
  for (;;) {
    await new Promise((resolve) => setTimeout(resolve, 1_000));
    const now = await storedRowCount(page, database, tournamentId);
    if (now === count || Date.now() > deadline) break;
    count = now;
  }
  await page.reload();
}
