// The start page with 2,000 tournaments in chromium (run by hand, not a test): the served production build with
// the stand-ins, without forced sign-in, the rows written into the signed-out user's store.
//   bash scripts/build-web.sh build/web && cd web && QOR_WEB_DIST=../build/web/browser node bench/start-page-bench.mjs
// 1. First render: from the table's element to its 2,000 rows, which includes the list's 100 ms of quiet and the
//    read of the store; printed with that read and wait taken off as well.
// 2. A search keystroke: from the input event to the table showing the matching rows.
// 3. A sort change: from the click on the name column's heading to the table in its new order.
// Each is run 5 times; the median and the slowest run are printed in milliseconds.
import assert from 'node:assert/strict';

import { launchChromium } from '../browser-tests/support/chromium.mjs';
import { servedConfigTransform, withoutForcedLogin } from '../browser-tests/support/served-config.mjs';
import { startTestStandIns } from '../browser-tests/support/stand-ins.mjs';
import { serveFolder } from '../browser-tests/support/static-server.mjs';

const runs = 5;
const count = 2_000;
const folder = process.env.QOR_WEB_DIST;
assert.ok(folder, 'QOR_WEB_DIST names the web build folder to serve');

let addresses = [];
const server = await serveFolder(folder, 0, {
  transform: servedConfigTransform(folder, () => addresses, withoutForcedLogin),
});
const standIns = await startTestStandIns({ origins: [new URL(server.url).origin] });
addresses = standIns.addresses;
const browser = await launchChromium();

function metaRows() {
  const modes = ['swiss', 'rounds', 'elimination', 'round_robin'];
  return Array.from({ length: count }, (_, index) => ({
    _id: `qor:Bench${String(index).padStart(8, '0')}`,
    name: `${index % 3 === 0 ? 'Spring' : 'Autumn'} Cup ${index}`,
    sport: 'table_soccer',
    state: ['planned', 'running', 'finished'][index % 3],
    disciplines: [{ _id: `d${index}`, name: 'Open', shortName: 'O', modes: [modes[index % 4]], entryType: 'single', seriesFormat: null }],
    numPlayers: index % 64,
    numTeams: 0,
    ownerId: 'anonymous',
    lastTransactionNumber: 1,
    lastTransactionId: 'x',
    syncError: null,
    startTime: new Date(Date.UTC(2024, 0, 1) + index * 86_400_000),
    createdAt: new Date(Date.UTC(2024, 0, 1) + index * 86_400_000),
  }));
}

try {
  const page = await browser.context.newPage();
  await page.goto(new URL('/list', server.url).href);
  await page.locator('app-tournament-table').waitFor({ timeout: 60_000 });
  await page.evaluate(async (rows) => {
    const open = indexedDB.open('qor-database-anonymous');
    const db = await new Promise((resolve, reject) => {
      open.onsuccess = () => resolve(open.result);
      open.onerror = () => reject(open.error);
    });
    const write = db.transaction('tournamentMeta', 'readwrite');
    for (const row of rows) write.objectStore('tournamentMeta').put({ ...row, startTime: new Date(row.startTime), createdAt: new Date(row.createdAt) });
    await new Promise((resolve) => (write.oncomplete = resolve));
    db.close();
  }, metaRows());
  await page.addInitScript((expected) => {
    new MutationObserver((changes, observer) => {
      window.tableAt ??= document.querySelector('app-tournament-table') ? performance.now() : undefined;
      if (document.querySelectorAll('app-tournament-table tr.tournament-row').length === expected) {
        window.rowsAt = performance.now();
        observer.disconnect();
      }
    }).observe(document, { childList: true, subtree: true });
  }, count);

  const firstRender = [];
  for (let run = 0; run < runs; run++) {
    await page.reload();
    await page.waitForFunction(() => window.rowsAt !== undefined, null, { timeout: 60_000 });
    firstRender.push(await page.evaluate(() => window.rowsAt - window.tableAt));
  }

  // The time from starting an input until the table shows what `done` looks for, measured in the page.
  const timed = (start, done) =>
    page.evaluate(
      ([startText, doneText]) =>
        new Promise((resolve) => {
          const began = performance.now();
          new Function(startText)();
          const check = () => (new Function(doneText)() ? resolve(performance.now() - began) : requestAnimationFrame(check));
          check();
        }),
      [start, done],
    );
  const rowCount = "return document.querySelectorAll('app-tournament-table tr.tournament-row').length";
  const setSearch = (text) =>
    `const input = document.querySelector('qor-text-field.search input'); input.value = ${JSON.stringify(text)};` +
    "input.dispatchEvent(new Event('input', { bubbles: true }));";

  const search = [];
  const sort = [];
  for (let run = 0; run < runs; run++) {
    search.push(await timed(setSearch('s'), `${rowCount} < ${count}`));
    await timed(setSearch(''), `${rowCount} === ${count}`);
    const firstName = await page.locator('app-tournament-table tr.tournament-row td.column-name').first().textContent();
    sort.push(
      await timed(
        "document.querySelector('app-tournament-table th.column-name button').click();",
        `return document.querySelector('app-tournament-table tr.tournament-row td.column-name').textContent !== ${JSON.stringify(firstName)};`,
      ),
    );
  }
  const report = (label, times) => {
    times.sort((a, b) => a - b);
    console.log(`${label}: median ${times[runs >> 1].toFixed(0)} ms, slowest ${times[runs - 1].toFixed(0)} ms`);
  };
  report(`first render of ${count} rows (with the 100 ms of quiet and the store read)`, firstRender);
  report('search keystroke', search);
  report('sort change', sort);
} finally {
  await browser.close();
  await standIns.close();
  await server.close();
}
