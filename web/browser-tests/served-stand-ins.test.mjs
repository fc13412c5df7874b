import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { test } from 'node:test';

import { useServedBuild } from './support/served-build.mjs';

const CONFIG_FILES = ['9', '0'].map((folder) => `shared-assets/${folder}/app-configurations/table_soccer/qor-app-config.json`);

const served = useServedBuild({ standIns: true });

async function fetchText(path) {
  const response = await fetch(new URL(path, served.baseUrl));
  assert.equal(response.status, 200, path);
  return response.text();
}

// The clock of the cloud service, asked from the page as the application would (a cross-origin POST).
function askClockFromPage(page, backendUrl) {
  return page.evaluate(async (url) => {
    try {
      const response = await fetch(`${url}/time-sync`, {
        method: 'POST',
        headers: { 'Content-Type': 'application/json' },
        body: JSON.stringify({ id: 7 }),
      });
      return { status: response.status, body: await response.json() };
    } catch (error) {
      return { failed: String(error) };
    }
  }, backendUrl);
}

test('the served sport configurations name the started stand-ins, and the service worker manifest their hashes', async () => {
  const { urls } = served.standIns;
  const manifest = JSON.parse(await fetchText('ngsw.json'));
  for (const file of CONFIG_FILES) {
    const text = await fetchText(file);
    const config = JSON.parse(text);
    assert.deepEqual(config.backendUrl, { development: urls.backend, production: urls.backend }, file);
    assert.deepEqual(config.socketUrl, { development: urls.backend, production: urls.backend }, file);
    assert.deepEqual(config.couchDb, { development: urls.couchDb, production: urls.couchDb }, file);
    // Addresses of no stand-in stay as built.
    assert.equal(config.appUrl, 'http://127.0.0.1:4200/', file);
    if (manifest.hashTable[`/${file}`]) {
      assert.equal(manifest.hashTable[`/${file}`], createHash('sha1').update(text).digest('hex'), file);
    }
  }
  assert.ok(manifest.hashTable[`/${CONFIG_FILES[1]}`], 'the service worker prefetches folder "0"');
});

test('a request from the page reaches the stand-in, which is gone while stopped and back on its address after a restart', async () => {
  const page = await served.browser.context.newPage();
  await page.goto(served.baseUrl);
  const { backendUrl } = await page.evaluate((path) => fetch(path).then((response) => response.json()), `/${CONFIG_FILES[0]}`);

  const answered = await askClockFromPage(page, backendUrl.production);
  assert.equal(answered.status, 200);
  assert.equal(answered.body.id, 7);

  await served.standIns.stop();
  assert.ok((await askClockFromPage(page, backendUrl.production)).failed);
  await served.standIns.start();
  assert.equal((await askClockFromPage(page, backendUrl.production)).status, 200);
  await page.close();
});

test('the stand-ins keep their data over a restart, and the local-only helpers answer the test', async () => {
  const { standIns } = served;
  const user = { username: 'restart-user', email: 'restart-user@example.org', temporaryPassword: 'Temporary-pass1' };
  assert.equal((await standIns.localAdmin('/users', { method: 'POST', body: user })).status, 'FORCE_CHANGE_PASSWORD');
  await standIns.stop();
  await standIns.start();
  const { groups } = await standIns.localAdmin('/users/restart-user/groups/orvl', { method: 'PUT' });
  assert.deepEqual(groups, ['orvl']);
  assert.deepEqual(await standIns.localAdmin('/codes'), []);
});

test('another context of the file has storage of its own', async () => {
  const other = await served.newContext();
  const [first, second] = [await served.browser.context.newPage(), await other.newPage()];
  for (const page of [first, second]) await page.goto(served.baseUrl);
  await first.evaluate(() => localStorage.setItem('qor-language', 'de'));
  assert.equal(await second.evaluate(() => localStorage.getItem('qor-language')), null);
  await Promise.all([first.close(), second.close()]);
});

test('a profile opened again by name finds what the browser stored before it closed', async () => {
  const first = await served.openProfile('device');
  const page = await first.context.newPage();
  await page.goto(served.baseUrl);
  await page.evaluate(() => localStorage.setItem('qor-language', 'nl'));
  await first.close();
  const again = await served.openProfile('device');
  const reopened = await again.context.newPage();
  await reopened.goto(served.baseUrl);
  assert.equal(await reopened.evaluate(() => localStorage.getItem('qor-language')), 'nl');
  await again.close();
});
