// Timings of EntryNameService on the engine in chromium, through the kit page of the harness build (run by hand,
// not a test):
//   cd web && node_modules/.bin/ng build --configuration harness --output-path <dir>
//   QOR_WEB_HARNESS_DIST=<dir>/browser node bench/entry-names-bench.mjs
// The names of 2,000 checked-in players through getEntriesFromIds: the time to the first list, and from a
// player's mark (markParticipant) to the list that shows it. 7 runs; the median and the slowest are printed in
// milliseconds. On a shared machine run it on the cores kept for timings: taskset -c 0,1 node bench/...
import assert from 'node:assert/strict';

import { launchChromium } from '../browser-tests/support/chromium.mjs';
import { serveFolder } from '../browser-tests/support/static-server.mjs';

const harnessBuild = process.env.QOR_WEB_HARNESS_DIST;
assert.ok(harnessBuild, 'QOR_WEB_HARNESS_DIST names the harness build folder (its browser/ folder)');

const entries = 2_000;
const runs = 7;
const server = await serveFolder(harnessBuild);
const browser = await launchChromium();
try {
  const page = await browser.context.newPage();
  await page.goto(`${server.url}kit`);
  await page.waitForFunction(() => window.kitHarness !== undefined, null, { timeout: 60_000 });
  const timings = await page.evaluate(([count, runCount]) => window.kitHarness.benchEntryNames(count, runCount), [
    entries,
    runs,
  ]);
  const summary = (values) => {
    const sorted = [...values].sort((a, b) => a - b);
    return `median ${sorted[Math.floor(sorted.length / 2)].toFixed(2)} ms, slowest ${sorted.at(-1).toFixed(2)} ms`;
  };
  console.log(`${entries} names, first list:       ${summary(timings.map((timing) => timing.firstListMs))}`);
  console.log(`${entries} names, after one mark:   ${summary(timings.map((timing) => timing.afterMarkMs))}`);
} finally {
  await browser.close();
  await server.close();
}
