// The entries page with one discipline of 2,000 checked-in entries in chromium (run by hand, not a test): the
// served production build with the stand-ins, without forced sign-in, the tournament written into the signed-out
// user's store.
//   bash scripts/build-web.sh build/web && cd web && QOR_WEB_DIST=../build/web/browser node bench/check-in-bench.mjs
// 1. Opening: from the navigation to the entries page until the list shows its first screen of rows, named, under
//    the count 2,000 (target under 2 s); then until all 2,000 rows are in the page, which follow frame by frame.
// 2. Check-in: from Enter on a typed name until its row shows at the top of the list (target under 300 ms).
// Each is run 5 times; the median and the slowest run are printed in milliseconds.
import assert from 'node:assert/strict';

import { launchChromium } from '../browser-tests/support/chromium.mjs';
import { pageWithStoredRows } from '../browser-tests/support/local-store.mjs';
import { engineSession, storedRow } from '../browser-tests/support/node-engine.mjs';
import { servedConfigTransform, withoutForcedLogin } from '../browser-tests/support/served-config.mjs';
import { startTestStandIns } from '../browser-tests/support/stand-ins.mjs';
import { serveFolder } from '../browser-tests/support/static-server.mjs';

const runs = 5;
const count = 2_000;
const machine = 'CheckInBenchMachine01';
const tournamentId = 'qor:CheckInBench0001';
const folder = process.env.QOR_WEB_DIST;
assert.ok(folder, 'QOR_WEB_DIST names the web build folder to serve');

const session = await engineSession(tournamentId, { immediate: true });
await session.manage('createTournament', ['table_soccer', { name: 'Bench Cup' }, {}]);
await session.manage('prepareForCheckIn', [0]);
const columns = { columns: [], direction: 'rtl', hidePaused: false, hideRemoved: false };
const discipline = await session.manage('addDisciplineWithStage', ['Singles', 'S', 'Main', 'single', 'swiss', {}, columns, {}]);
const entries = Array.from({ length: count }, (_, index) => ({ _id: `bench${index}`, type: 'player_name', name: `Bench Player ${index}`, paused: false }));
await session.manage('addEntriesToDiscipline', [entries, discipline._id, null, null]);
const rows = (await session.persist('getNewTransactions', [true])).map((transaction) => storedRow(transaction, machine));
session.close();

let addresses = [];
const server = await serveFolder(folder, 0, { transform: servedConfigTransform(folder, () => addresses, withoutForcedLogin) });
const standIns = await startTestStandIns({ origins: [new URL(server.url).origin] });
addresses = standIns.addresses;
const browser = await launchChromium();
const median = (times) => [...times].sort((a, b) => a - b)[Math.floor(times.length / 2)];
const slowest = (times) => Math.max(...times);

try {
  const page = await pageWithStoredRows({ browser, baseUrl: server.url }, { database: 'qor-database-anonymous', rows, machineId: machine });
  const opening = [];
  const allRows = [];
  const checkIn = [];
  for (let run = 0; run < runs; run++) {
    const start = Date.now();
    await page.goto(new URL(`/${tournamentId}/entries/check-in`, server.url).href);
    await page.waitForFunction(
      (expected) => {
        const rows = document.querySelectorAll('app-check-in-entry-list .row');
        const count = document.querySelector('app-check-in-entry-list qor-counter-badge')?.textContent?.trim();
        return rows.length >= 20 && rows[19].querySelector('app-entry-name')?.textContent?.trim() && count === String(expected);
      },
      count,
      { timeout: 120_000, polling: 20 },
    );
    opening.push(Date.now() - start);
    await page
      .waitForFunction((expected) => document.querySelectorAll('app-check-in-entry-list .row').length >= expected, count, { timeout: 120_000, polling: 20 })
      .catch(async (error) => {
        console.error('rows shown:', await page.locator('app-check-in-entry-list .row').count(), page.url());
        throw error;
      });
    allRows.push(Date.now() - start);
    console.error(`run ${run}: opened in ${opening.at(-1)} ms, all rows in ${allRows.at(-1)} ms`);

    const name = `Late Comer ${run}`;
    const field = page.locator('app-search-field input');
    await field.fill(name);
    await page.locator('app-search-list [data-row-id]').first().waitFor();
    const took = await page.evaluate(
      (name) =>
        new Promise((resolve) => {
          const input = document.querySelector('app-search-field input');
          const start = performance.now();
          const observer = new MutationObserver(() => {
            if (document.querySelector('app-check-in-entry-list .row app-entry-name')?.textContent?.replace(/\s+/g, ' ').includes(name)) {
              observer.disconnect();
              resolve(performance.now() - start);
            }
          });
          observer.observe(document.querySelector('app-check-in-entry-list'), { childList: true, subtree: true, characterData: true });
          input.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true }));
        }),
      name,
    );
    checkIn.push(took);
  }
  console.log(`open the entries page with ${count} entries: median ${median(opening)} ms, slowest ${slowest(opening)} ms (target 2,000)`);
  console.log(`  until all rows are in the page: median ${median(allRows)} ms, slowest ${slowest(allRows)} ms`);
  console.log(`Enter to the new row: median ${median(checkIn).toFixed(0)} ms, slowest ${slowest(checkIn).toFixed(0)} ms (target 300)`);
} catch (error) {
  console.error('bench failed:', error);
  process.exitCode = 1;
} finally {
  await browser.close().catch(() => undefined);
  await standIns.close();
  await server.close();
}
