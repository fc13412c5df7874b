import assert from 'node:assert/strict';
import { test } from 'node:test';

import { useServedBuild } from './support/served-build.mjs';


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

const served = useServedBuild();

test('a stored German choice loads the German resources in merge order', async () => {
  const page = await served.browser.context.newPage();
  await page.addInitScript(() => localStorage.setItem('qor-language', 'de'));
  const requested = [];
  page.on('request', (request) => {
    const url = new URL(request.url());
    if (url.pathname.startsWith('/i18n/')) {
      requested.push(url.pathname + url.search);
    }
  });
  const german = germanResources.map((resource) =>
    page.waitForResponse((response) => response.url().endsWith(resource), { timeout: 60_000 }),
  );

  await page.goto(served.server.url);
  await Promise.all(german);

  assert.deepEqual(
    requested.filter((path) => path.includes('/de.json')),
    germanResources,
  );
  // English is the fallback language of table soccer, so its tables load as well, never another language.
  assert.ok(requested.every((path) => /\/(de|en)\.json\?v=9$/.test(path)), requested.join('\n'));
  await page.close();
});
