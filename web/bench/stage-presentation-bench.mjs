// Timings of the elimination tree in chromium, through the presentation page of the harness build (run by hand,
// not a test):
//   cd web && node_modules/.bin/ng build --configuration harness --optimization --output-path <dir>
//   QOR_WEB_HARNESS_DIST=<dir>/browser node bench/stage-presentation-bench.mjs
// A double elimination of 128 entries: its layout, lines and labels (20 runs: the first, then median and slowest),
// the time from its matches to every box drawn on the frame after, each also as the processor time of the page's
// main thread (other work on the machine stretches the clock, not that), and for three results the matches the
// engine changed and the boxes whose elements changed. Build the harness with --optimization for figures of a
// production build. On a shared machine run it on the cores kept for timings: taskset -c 0,1 node bench/...
import assert from 'node:assert/strict';

import { launchChromium } from '../browser-tests/support/chromium.mjs';
import { serveFolder } from '../browser-tests/support/static-server.mjs';

const harnessBuild = process.env.QOR_WEB_HARNESS_DIST;
assert.ok(harnessBuild, 'QOR_WEB_HARNESS_DIST names the harness build folder (its browser/ folder)');

const entries = Number(process.env.QOR_BENCH_ENTRIES ?? 128);
const runs = 20;
const server = await serveFolder(harnessBuild);
const browser = await launchChromium();
try {
  const page = await browser.context.newPage();
  await page.setViewportSize({ width: 1400, height: 900 });
  await page.goto(`${server.url}presentation`);
  await page.waitForFunction(() => window.presentationHarness !== undefined, null, { timeout: 60_000 });
  // The page's main thread's processor time at each step, since other work on the machine stretches the clock.
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Performance.enable', { timeDomain: 'threadTicks' });
  const threadTime = new Map();
  await page.exposeFunction('benchPhase', async (name) => {
    const { metrics } = await cdp.send('Performance.getMetrics');
    threadTime.set(name, metrics.find((metric) => metric.name === 'ThreadTime').value * 1000);
  });
  const timings = await page.evaluate(([count, runCount]) => window.presentationHarness.benchDoubleElimination(count, runCount), [
    entries,
    runs,
  ]);
  // The first run also compiles the code it runs.
  const [first, ...warm] = timings.layoutMs;
  const sorted = [...warm].sort((a, b) => a - b);
  console.log(`double elimination of ${entries}: ${timings.matches} matches, ${timings.boxes} boxes drawn`);
  console.log(
    `layout, lines and labels: first ${first.toFixed(2)} ms, then median ${sorted[Math.floor(sorted.length / 2)].toFixed(2)} ms, slowest ${sorted.at(-1).toFixed(2)} ms`,
  );
  const layoutCpu = (threadTime.get('laid out') - threadTime.get('layout')) / runs;
  console.log(`                          ${layoutCpu.toFixed(2)} ms a run on the page's main thread`);
  const drawingCpu = threadTime.get('drawn') - threadTime.get('drawing');
  console.log(
    `every box drawn:          ${timings.renderMs.toFixed(0)} ms (checked ${timings.checkedMs.toFixed(0)} ms, laid out ${timings.laidOutMs.toFixed(0)} ms), of which ${drawingCpu.toFixed(0)} ms on the page's main thread`,
  );
  for (const redraw of timings.redraws) {
    console.log(`result of ${redraw.match}: ${redraw.changedMatches} matches changed, ${redraw.redrawnBoxes} boxes redrawn`);
  }
} finally {
  await browser.close();
  await server.close();
}
