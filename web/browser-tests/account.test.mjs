import assert from 'node:assert/strict';
import { after, test } from 'node:test';

import { assertEventually, assertText } from './support/eventually.mjs';
import { useServedBuild } from './support/served-build.mjs';
import { PASSWORD, signIn, signInPages, storedUser, WAIT } from './support/sign-in-pages.mjs';

// The account pages of a signed-in user, on the served build with the stand-ins' cloud service.
const served = useServedBuild({ standIns: true });
const { openPage, confirmedUser } = signInPages(served);
let opened;

after(async () => {
  await opened?.close();
});

// The requests for the cloud service, with the headers they left the page with.
function cloudRequests(page) {
  const seen = [];
  page.on('request', (request) => {
    if (request.url().startsWith(served.standIns.urls.backend)) seen.push({ url: request.url(), headers: request.headers() });
  });
  return seen;
}

// A new user signed in and on the account page chosen in the header's navigation.
async function onAccountPage(username, label, { groups = [] } = {}) {
  await opened?.close();
  const { password } = await confirmedUser(username, { groups });
  const page = await openPage('/login');
  opened = page;
  const requests = cloudRequests(page);
  await signIn(page, username, password ?? PASSWORD);
  await page.waitForURL((url) => url.pathname === '/list', WAIT);
  await page.locator('app-sidebar-item[icon="tune"] button').click();
  await page.waitForURL((url) => url.pathname === '/account/info', WAIT);
  if (label) await page.locator('app-account .nav-link', { hasText: label }).click();
  return { page, requests };
}

// Every text the page keeps: its markup and the browser storage, IndexedDB included.
const everythingStored = (page) =>
  page.evaluate(async () => {
    const texts = [document.documentElement.outerHTML, JSON.stringify({ ...localStorage }), JSON.stringify({ ...sessionStorage })];
    for (const { name } of await indexedDB.databases()) {
      const database = await new Promise((resolve, reject) => {
        const opening = indexedDB.open(name);
        opening.onsuccess = () => resolve(opening.result);
        opening.onerror = () => reject(opening.error);
      });
      for (const store of database.objectStoreNames) {
        const values = await new Promise((resolve) => {
          const reading = database.transaction(store).objectStore(store).getAll();
          reading.onsuccess = () => resolve(reading.result);
          reading.onerror = () => resolve([]);
        });
        texts.push(JSON.stringify(values));
      }
      database.close();
    }
    return texts.join('\n');
  });

test('the tune item opens the account info with the user; a differing repetition shows its error and sends nothing', async () => {
  const { page, requests } = await onAccountPage('acc-info');
  await assertEventually(() => page.locator('app-account-info .username input').inputValue(), 'acc-info', WAIT);
  assert.equal(await page.locator('app-sidebar-item[icon="tune"] button').getAttribute('aria-pressed'), 'true');
  await page.locator('app-account-info .current input').fill(PASSWORD);
  await page.locator('app-account-info .new input').fill('Other-pass2');
  await page.locator('app-account-info .repeat input').fill('Other-pass3');
  await page.locator('app-account-info qor-button.change-password button').click();
  await assertText(page.locator('app-account-info .repeat .error'), 'Passwords do not match', WAIT);
  assert.equal(await page.locator('app-account-info .current input').inputValue(), PASSWORD);
  for (const { headers } of requests) {
    assert.equal(headers['auth'], undefined);
  }
});

test('a token is shown once, listed by its prefix, and after closing is nowhere in the page or its storage', async () => {
  const { page, requests } = await onAccountPage('acc-token', 'API');
  await page.locator('app-api .tokens qor-button.add-token button').click();
  await page.locator('app-add-api-token-dialog .name input').fill('Results export');
  await page.locator('app-add-api-token-dialog qor-button.create button').click();
  const shown = page.locator('app-add-api-token-dialog .token');
  await shown.waitFor(WAIT);
  const token = await shown.textContent();
  assert.ok(token.length >= 40, token);
  await page.locator('app-add-api-token-dialog qor-button.close button').click();

  const prefix = page.locator('app-api .token-row .prefix');
  await assertEventually(() => prefix.textContent().then((text) => text.endsWith('****') && token.startsWith(text.slice(0, -4))), true, WAIT);
  await assertEventually(() => page.locator('app-add-api-token-dialog').count(), 0, WAIT);
  assert.ok(!(await everythingStored(page)).includes(token));

  const user = await storedUser(page);
  const calls = requests.filter(({ url }) => url.includes('/api-token'));
  assert.ok(calls.length >= 2);
  for (const { url, headers } of calls) {
    assert.ok(url.includes(`/user/${user._id}/`), url);
    assert.equal(headers['auth'], undefined);
    assert.ok(headers['authorization'] && !headers['authorization'].startsWith('Bearer'), headers['authorization']);
  }
});

test('a switched-off webhook shows the state column, and enabling it hides the column', async () => {
  const { page } = await onAccountPage('acc-hook', 'API');
  await page.locator('app-api .webhooks qor-button.add-webhook button').click();
  const dialog = page.locator('app-add-webhook-dialog');
  await dialog.locator('.name input').fill('Scoreboard');
  await dialog.locator('.url input').fill('https://hooks.example.org/brackora');
  assert.deepEqual(
    await dialog.locator('.auth-token input').evaluate((input) => [input.type, input.getAttribute('autocomplete')]),
    ['password', 'off'],
  );
  await dialog.locator('.auth-token input').fill('hook-secret-42');
  await dialog.locator('qor-button.create button').click();
  const row = page.locator('app-api .webhook-row');
  await assertText(row.locator('.name'), 'Scoreboard', WAIT);

  const id = await row.getAttribute('data-webhook');
  await served.standIns.request(`${served.standIns.urls.apiLocalAdmin}/webhooks/${id}/disable`, { method: 'POST', body: { lines: ['Switched off after 5 failures'] } });
  await page.locator('app-account .nav-link', { hasText: 'Preferences' }).click();
  await page.locator('app-account .nav-link', { hasText: 'API' }).click();
  await assertEventually(() => page.locator('app-api .webhook-table th.state').count(), 1, WAIT);
  await page.locator('app-api .webhook-row qor-icon-button.enable button').click();
  await assertEventually(() => page.locator('app-api .webhook-table .state').count(), 0, WAIT);
});

test('the result page is created, its address then locked, and its link opens without referrer; a logo reaches the dark theme', async () => {
  const { page, requests } = await onAccountPage('acc-page', 'Results Page');
  const slug = page.locator('app-result-page .slug input');
  await slug.waitFor(WAIT);
  await assertEventually(() => slug.isDisabled(), false, WAIT);
  await slug.fill('Acc Page Cup');
  await page.locator('app-result-page .name input').fill('Acc Page Cup');
  await assertText(page.locator('app-result-page .sample .slug'), 'acc_page_cup', WAIT);
  const save = page.locator('app-result-page qor-button.save button');
  await assertEventually(() => save.isDisabled(), false, WAIT);
  await save.click();

  const link = page.locator('app-result-page a.page-link');
  await link.waitFor(WAIT);
  assert.ok((await link.getAttribute('href')).endsWith('/acc_page_cup'));
  assert.deepEqual([await link.getAttribute('target'), await link.getAttribute('rel')], ['_blank', 'noopener noreferrer']);
  assert.equal(await page.locator('app-result-page .slug input').count(), 0);

  const upload = page.waitForRequest((request) => request.url().endsWith('/result/page/theme/dark/image') && request.method() === 'POST');
  await page.locator('zv-logo-upload.dark input.chooser').setInputFiles({
    name: 'logo.svg',
    mimeType: 'image/svg+xml',
    buffer: Buffer.from('<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10"/></svg>'),
  });
  const sent = await upload;
  assert.match(sent.headers()['content-type'], /^multipart\/form-data; boundary=/);
  // The stand-in takes the image from the "file" part only; the preview shows what it kept.
  const preview = page.locator('zv-logo-upload.dark qor-image img');
  await preview.waitFor(WAIT);
  assert.match(await preview.getAttribute('src'), /result-page-images\//);
  assert.equal(await page.locator('zv-logo-upload.light qor-image').count(), 0);
  assert.ok(requests.every(({ headers }) => headers['auth'] === undefined));
});

test('joining an organisation needs the consent, then shows the member tag and the toast', async () => {
  const { page } = await onAccountPage('acc-org', 'Organizations');
  const card = page.locator('app-organizations qor-card[data-organization="orvl"]');
  await card.locator('qor-button.join button').click();
  const dialog = page.locator('app-join-organization-dialog');
  const confirm = dialog.locator('qor-button.confirm button');
  await assertEventually(() => confirm.isDisabled(), true, WAIT);
  await dialog.locator('.consent input').check();
  await confirm.click();
  await assertText(card.locator('.member'), 'Member', WAIT);
  await assertEventually(() => page.locator('.qor-snackbar', { hasText: 'You joined ORVL' }).count(), 1, WAIT);
  assert.ok((await storedUser(page)).groups.includes('orvl'));
});

test('choosing the language already active writes nothing', async () => {
  const { page } = await onAccountPage('acc-lang', 'Preferences');
  const writes = [];
  page.on('request', (request) => {
    if (request.url().startsWith(served.standIns.urls.couchDb) && ['PUT', 'POST'].includes(request.method()) && !request.url().includes('_revs_diff')) {
      writes.push(request.url());
    }
  });
  const select = page.locator('app-preferences qor-select.language');
  await select.locator('button, [role="combobox"]').first().click();
  await page.locator('[role="option"]', { hasText: 'English' }).first().click();
  // Give a write the time it would need to leave.
  await page.waitForTimeout(1_500);
  assert.deepEqual(writes.filter((url) => url.includes('_bulk_docs') || url.includes('qor-user-settings')), []);
  assert.equal(await page.evaluate(() => localStorage.getItem('qor-language')), null);
});
