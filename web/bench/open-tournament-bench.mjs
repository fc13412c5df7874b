// Opening a stored tournament of 10,000 transactions in chromium, through the data harness build (run by hand,
// not a test): cd web && node bench/open-tournament-bench.mjs
// The log is made by the engine module in node (so the engine module must be built) and written into the page's
// local store; then the loader reads it, checks the chain and replays it, 5 times. Prints the median and the
// slowest run in milliseconds; the target is under 2,000 ms. QOR_WEB_DATA_HARNESS_DIST=<dir>/browser uses a
// harness build made before.
// Measured once on the shared 8-core machine while other builds ran (load average 15 to 28): median 3,872 ms,
// slowest 5,900 ms, over the target; reading the 10,000 rows from IndexedDB alone took 960 to 1,770 ms of a run.
import { launchChromium } from '../browser-tests/support/chromium.mjs';
import { dataHarnessBuild, openHarness } from '../browser-tests/support/data-harness-build.mjs';
import { engineSession, storedRow } from '../browser-tests/support/node-engine.mjs';
import { serveFolder } from '../browser-tests/support/static-server.mjs';

const TOURNAMENT_ID = 'qor:BenchOpenCup01';
const COUNT = 10_000;
const RUNS = 5;

const session = await engineSession(TOURNAMENT_ID, { immediate: true });
await session.manage('createTournament', ['table_soccer', { name: 'Bench Cup' }, {}]);
for (let number = 1; number < COUNT; ++number) await session.manage('updateTournament', [{ name: `Bench Cup ${number}` }]);
const rows = (await session.persist('getNewTransactions', [true])).map((transaction) => storedRow(transaction, 'BenchMachine000000001'));
session.close();
if (rows.length !== COUNT) throw new Error(`Made ${rows.length} transactions instead of ${COUNT}`);

const build = await dataHarnessBuild();
const server = await serveFolder(build.folder);
const browser = await launchChromium();
try {
  const page = await openHarness(browser.context, server.url);
  const times = await page.evaluate(
    async ({ rows, runs, tournamentId }) => {
      const { tournamentDb, tournamentLoader, databases } = window.dataHarness;
      const table = databases.database.tournamentTransactions;
      await table.bulkPut(rows);
      if ((await tournamentDb.getTransactions(tournamentId)).length !== rows.length) throw new Error('Rows not stored');
      const times = [];
      for (let run = 0; run < runs; run++) {
        const start = performance.now();
        const loaded = await tournamentLoader.loadTournament(tournamentId);
        times.push(performance.now() - start);
        if (loaded.persistence.getCurrentTransactionNumber() !== rows.length - 1) throw new Error('Not all replayed');
        loaded.persistence.destroy();
      }
      return times;
    },
    { rows, runs: RUNS, tournamentId: TOURNAMENT_ID },
  );
  const sorted = [...times].sort((first, second) => first - second);
  console.log(`open a stored log of ${COUNT} transactions: median ${sorted[Math.floor(RUNS / 2)].toFixed(0)} ms, slowest ${sorted.at(-1).toFixed(0)} ms`);
} finally {
  await browser.close();
  await server.close();
  await build.remove();
}
