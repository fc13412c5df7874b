// Timings of the local data services in chromium, through the data harness build (run by hand, not a test):
//   cd web && node bench/data-bench.mjs
// builds the harness into a folder of its own; QOR_WEB_DATA_HARNESS_DIST=<dir>/browser uses a build made before
// (node_modules/.bin/ng build --configuration data-harness --output-path <dir>).
// 1. 10,000 log calls through a page logger with the persistent log attached: with their console lines (which a
//    browser under remote control passes to its controller), with the page's console silenced, and below the
//    logger's level, which only the level check sees.
// 2. One flush of 1,000 entries into a "qor-logs" that already holds its 5,000, the limit included.
// 3. getTransactions of a tournament with 5,000 stored transactions.
// Each is run 5 times; the median and the slowest run are printed in milliseconds.
import assert from 'node:assert/strict';

import { launchChromium } from '../browser-tests/support/chromium.mjs';
import { dataHarnessBuild, openHarness } from '../browser-tests/support/data-harness-build.mjs';
import { serveFolder } from '../browser-tests/support/static-server.mjs';

const runs = 5;
const build = await dataHarnessBuild();
const server = await serveFolder(build.folder);
const browser = await launchChromium();
try {
  const page = await openHarness(browser.context, server.url);

  const results = await page.evaluate(async (runCount) => {
    const harness = window.dataHarness;
    // No timer flush in between: each case decides when the log is written.
    harness.logStorage.configure({ batchIntervalMs: 3_600_000 });
    const time = async (work) => {
      const start = performance.now();
      await work();
      return performance.now() - start;
    };
    const repeat = async (prepare, work) => {
      const times = [];
      for (let run = 0; run < runCount; run++) {
        await prepare();
        times.push(await time(work));
      }
      return times;
    };
    const log = harness.loggerFactory.get('DataBench');
    const logCalls = () => {
      for (let index = 0; index < 10_000; index++) log.info('Saved transaction %d of %s', index, 'qor:BenchCup', { index });
    };
    const quietCalls = () => {
      for (let index = 0; index < 10_000; index++) log.debug('Saved transaction %d of %s', index, 'qor:BenchCup', { index });
    };
    const addEntries = (count) => {
      for (let index = 0; index < count; index++) {
        harness.logStorage.addLog('info', `entry ${index}`, { 0: `entry ${index}` }, '[DataBench]', [`entry ${index}`]);
      }
    };

    const logged = await repeat(() => harness.logStorage.flush(), logCalls);
    const consoleLog = console.log;
    console.log = () => {};
    const silenced = await repeat(() => harness.logStorage.flush(), logCalls);
    console.log = consoleLog;
    const belowLevel = await repeat(async () => {}, quietCalls);

    await harness.logStorage.clearAllLogs();
    await harness.logStorage.flush();
    addEntries(5_000);
    await harness.logStorage.flush();
    const flushes = await repeat(
      async () => addEntries(1_000),
      () => harness.logStorage.flush(),
    );
    const kept = await harness.logStorage.getLogCount();

    const tournamentId = 'qor:BenchCup';
    const rows = Array.from({ length: 5_000 }, (_, number) => {
      const internalId = String(number).padStart(21, '0');
      return {
        _id: `${tournamentId}:${String(number).padStart(10, '0')}:${internalId}`,
        tournamentId,
        timestamp: 1_700_000_000_000 + number,
        changes: [{ change: 'UPDATE_MATCH', match: { _id: `qor:Match${number}`, state: 'played', result: [[7, 5]] } }],
        format: 2,
        number,
        basedOn: number === 0 ? null : String(number - 1).padStart(21, '0'),
        name: 'SAVE_MATCH_RESULT',
        internalId,
        _rev: '1-' + '0'.repeat(64),
        sync: { timestamp: 1_700_000_000_000 + number, deleted: 0, userId: 'anonymous', machineId: 'bench' },
      };
    });
    await harness.tournamentDb.saveAllTransactionsFromSync(rows);
    let read = 0;
    const reads = await repeat(async () => {}, async () => {
      read = (await harness.tournamentDb.getTransactions(tournamentId)).length;
    });
    return { logged, silenced, belowLevel, flushes, kept, reads, read };
  }, runs);

  assert.equal(results.kept, 5_000);
  assert.equal(results.read, 5_000);
  const summary = (times) => {
    const sorted = [...times].sort((a, b) => a - b);
    return `median ${sorted[Math.floor(sorted.length / 2)].toFixed(1)} ms, slowest ${sorted.at(-1).toFixed(1)} ms`;
  };
  console.log(`10,000 log calls with the persistent log:    ${summary(results.logged)}`);
  console.log(`10,000 log calls, the console silenced:      ${summary(results.silenced)}`);
  console.log(`10,000 log calls below the level:            ${summary(results.belowLevel)}`);
  console.log(`flush of 1,000 entries into a full qor-logs: ${summary(results.flushes)}`);
  console.log(`getTransactions of 5,000 transactions:       ${summary(results.reads)}`);
} finally {
  await browser.close();
  await server.close();
  await build.remove();
}
