import assert from 'node:assert/strict';
import { test } from 'node:test';

import { useServedBuild } from './support/served-build.mjs';


const served = useServedBuild({ serviceWorkers: 'allow' });

test('the application starts in its root element without console errors, also from its service worker', async () => {
  const page = await served.browser.context.newPage();
  const errors = [];
  page.on('console', (message) => {
    if (message.type() === 'error') {
      errors.push(message.text());
    }
  });
  page.on('pageerror', (error) => errors.push(error.message));

  const response = await page.goto(served.server.url);
  assert.equal(response?.status(), 200);
  // The outlet exists only once the root component has rendered, not in the host page itself.
  await page.locator('app-root > router-outlet').waitFor({ state: 'attached', timeout: 15_000 });
  // The service worker takes in the build; the next load comes from it and starts as cleanly.
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, undefined, { timeout: 60_000 });
  await page.reload();
  await page.locator('app-root > router-outlet').waitFor({ state: 'attached', timeout: 60_000 });
  assert.ok(await page.evaluate(() => navigator.serviceWorker.controller !== null), 'the reload is under the worker');
  assert.deepEqual(errors, []);
  await page.close();
});
