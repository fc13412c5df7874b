import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { launchChromium } from './support/chromium.mjs';
import { serveFolder } from './support/static-server.mjs';

const webBuild = process.env.QOR_WEB_DIST;

let server;
let browser;

before(async () => {
  assert.ok(webBuild, 'QOR_WEB_DIST names the web build folder to serve');
  server = await serveFolder(webBuild);
  browser = await launchChromium();
});

after(async () => {
  await browser?.close();
  await server?.close();
});

test('the application starts in its root element without console errors', async () => {
  const page = await browser.context.newPage();
  const errors = [];
  page.on('console', (message) => {
    if (message.type() === 'error') {
      errors.push(message.text());
    }
  });
  page.on('pageerror', (error) => errors.push(error.message));

  const response = await page.goto(server.url);
  assert.equal(response?.status(), 200);
  // The outlet exists only once the root component has rendered, not in the host page itself.
  await page.locator('app-root > router-outlet').waitFor({ state: 'attached', timeout: 15_000 });
  assert.deepEqual(errors, []);
  await page.close();
});
