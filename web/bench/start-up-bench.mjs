// The start-up time in chromium (run by hand, not a test): from the navigation's start to the start screen's
// removal on "/login", the served production build with the stand-ins, a warm cache (the service worker has taken
// the build in, and the page was opened once before).
//   bash scripts/build-web.sh build/web && cd web && QOR_WEB_DIST=../build/web/browser node bench/start-up-bench.mjs
// Each of 7 runs opens "/" again in the same profile; the median and the slowest run of the root component's first
// rendering and of the start screen's removal are printed in milliseconds.
import assert from 'node:assert/strict';

import { launchChromium } from '../browser-tests/support/chromium.mjs';
import { servedConfigTransform } from '../browser-tests/support/served-config.mjs';
import { startTestStandIns } from '../browser-tests/support/stand-ins.mjs';
import { serveFolder } from '../browser-tests/support/static-server.mjs';

const runs = 7;
const folder = process.env.QOR_WEB_DIST;
assert.ok(folder, 'QOR_WEB_DIST names the web build folder to serve');

let addresses = [];
const server = await serveFolder(folder, 0, { transform: servedConfigTransform(folder, () => addresses) });
const standIns = await startTestStandIns({ origins: [new URL(server.url).origin] });
addresses = standIns.addresses;
const browser = await launchChromium();
try {
  const page = await browser.context.newPage();
  // The moment the start screen leaves the document, in the page's own clock (navigation start is 0).
  await page.addInitScript(() => {
    new MutationObserver((changes, observer) => {
      window.rootRenderedAt ??= document.querySelector('app-root > router-outlet') ? performance.now() : undefined;
      if (changes.some((change) => [...change.removedNodes].some((node) => node.id === 'startscreen'))) {
        window.startScreenRemovedAt = performance.now();
        observer.disconnect();
      }
    }).observe(document, { childList: true, subtree: true });
  });
  const removedAt = async () => {
    await page.waitForFunction(() => window.startScreenRemovedAt !== undefined, null, { timeout: 60_000 });
    assert.equal(new URL(page.url()).pathname, '/login');
    return page.evaluate(() => [window.rootRenderedAt, window.startScreenRemovedAt]);
  };
  // Warming: the first visit installs the service worker, the second is served by it.
  await page.goto(server.url);
  await removedAt();
  await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));

  const rendered = [];
  const removed = [];
  for (let run = 0; run < runs; run++) {
    await page.goto(server.url);
    const [renderedAt, removedAtTime] = await removedAt();
    rendered.push(renderedAt);
    removed.push(removedAtTime);
  }
  const report = (label, times) => {
    times.sort((a, b) => a - b);
    console.log(`${label}: median ${times[runs >> 1].toFixed(0)} ms, slowest ${times[runs - 1].toFixed(0)} ms`);
  };
  report('root component rendered', rendered);
  report('start screen removed on "/login"', removed);
} finally {
  await browser.close();
  await standIns.close();
  await server.close();
}
