import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { launchChromium } from './support/chromium.mjs';
import { serveFolder } from './support/static-server.mjs';

const webBuild = process.env.QOR_WEB_DIST;

// The namespace files in merge order, then the sport's override (table soccer has none: the host page answers).
const germanResources = [
  'shared',
  'tournament-setup',
  'tournament-list',
  'check-in',
  'tournament',
  'player-db',
  'account',
  'display',
  'sync',
  'error-report',
  'shared/sport-overrides/table_soccer',
].map((folder) => `/i18n/${folder}/de.json?v=9`);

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

test('a stored German choice loads the German resources in merge order', async () => {
  const page = await browser.context.newPage();
  await page.addInitScript(() => localStorage.setItem('qor-language', 'de'));
  const requested = [];
  page.on('request', (request) => {
    const url = new URL(request.url());
    if (url.pathname.startsWith('/i18n/')) {
      requested.push(url.pathname + url.search);
    }
  });
  const german = germanResources.map((resource) =>
    page.waitForResponse((response) => response.url().endsWith(resource), { timeout: 15_000 }),
  );

  await page.goto(server.url);
  await Promise.all(german);

  assert.deepEqual(
    requested.filter((path) => path.includes('/de.json')),
    germanResources,
  );
  // English is the fallback language of table soccer, so its tables load as well, never another language.
  assert.ok(requested.every((path) => /\/(de|en)\.json\?v=9$/.test(path)), requested.join('\n'));
  await page.close();
});
