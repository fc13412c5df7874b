import assert from 'node:assert/strict';
import { after, test } from 'node:test';

import { assertEventually, assertText } from './support/eventually.mjs';
import { useServedBuild } from './support/served-build.mjs';
import { PASSWORD, signIn, signInPages, storedUser, WAIT } from './support/sign-in-pages.mjs';

// The player-database pages of a signed-in orvl member, on the served build with the stand-ins' document
// database (its orvl database seeded with the records 1001 to 1003).
const served = useServedBuild({ standIns: true });
const { openPage, confirmedUser } = signInPages(served);
const ORVL = 'playerdb-table_soccer-orvl';
const SEED_1001 = { _id: '1001', firstName: 'Mara', lastName: 'Lindqvist', categories: ['women'], birthYear: 1994, nationalId: 'S-1001', clubMemberships: [{ club: 'TFC Nordhafen' }], type: 'player' };
let opened;

after(async () => {
  await opened?.close();
});

const path = (page) => new URL(page.url()).pathname;
const userDbName = (userId) => `userdb-${[...userId].map((unit) => unit.charCodeAt(0).toString(16)).join('')}`;

// A new orvl member signed in on the player list: intro card and all.
async function memberOnPlayerDb(username) {
  await opened?.close();
  const { password } = await confirmedUser(username, { groups: ['orvl'] });
  const page = await openPage('/login');
  opened = page;
  await signIn(page, username, password ?? PASSWORD);
  await page.waitForURL((url) => url.pathname === '/list', WAIT);
  await page.locator('app-sidebar-item[icon="badge"] button').click();
  await page.waitForURL((url) => url.pathname === '/player-db', WAIT);
  return page;
}

// The settings page saved with the given boxes ticked; back on the list.
async function saveSettings(page, { link = false } = {}) {
  const intro = page.locator('app-main qor-button.setup button');
  const more = page.locator('app-main qor-icon-button.more button');
  await intro.or(more).first().waitFor(WAIT);
  if (await intro.count()) {
    await intro.click();
  } else {
    await more.click();
    await page.locator('.qor-menu button.open-settings').click();
  }
  await page.waitForURL((url) => url.pathname === '/player-db/settings', WAIT);
  const box = page.locator('app-settings .database-link input[type="checkbox"]');
  if ((await box.isChecked()) !== link) await box.click();
  await assertEventually(() => box.isChecked(), link);
  await page.locator('app-settings qor-button.save button').click();
  await page.waitForURL((url) => url.pathname === '/player-db', WAIT);
}

async function couchRequest(page, path, init = {}) {
  const user = await storedUser(page);
  const token = await page.evaluate(() => localStorage.getItem(Object.keys(localStorage).find((name) => name.endsWith('.accessToken'))));
  return fetch(`${served.standIns.urls.couchDb}/${userDbName(user._id)}${path}`, {
    ...init,
    headers: { Authorization: `Bearer ${token}`, 'Content-Type': 'application/json' },
  });
}

async function ownDocument(page, id) {
  const response = await couchRequest(page, `/${id}`);
  return response.ok ? response.json() : undefined;
}

// Documents written straight into the user's database on the stand-in, as another device of the user would.
async function writeOwnDocuments(page, documents) {
  const revisions = await Promise.all(documents.map((document) => ownDocument(page, document._id).then((stored) => stored?._rev)));
  const docs = documents.map((document, index) => (revisions[index] ? { ...document, _rev: revisions[index] } : document));
  const response = await couchRequest(page, '/_bulk_docs', { method: 'POST', body: JSON.stringify({ docs }) });
  assert.equal(response.status, 201);
  const results = await response.json();
  assert.deepEqual(results.filter((result) => result.error), []);
}

const storedPlayer = (id, fields) => ({ _id: id, tags: [], categories: [], refs: [], source: 'local', type: 'player', sport: 'table_soccer', ...fields });

const rowNames = (page) => page.locator('app-player-db-table .player-row .name').allTextContents();

const changeRecord = (record) =>
  served.standIns.request(`${served.standIns.urls.couchLocalAdmin}/player-databases/${ORVL}/records`, { method: 'PUT', body: [record] });

test('the list shows only its introduction until the settings are saved once, then the empty table', async () => {
  const page = await memberOnPlayerDb('pdb-intro');
  await assertText(page.locator('app-main qor-header .headline-text'), 'Local Player Database', WAIT);
  await assertText(page.locator('app-main .intro h2'), 'Introducing the Player Database!', WAIT);
  assert.equal(await page.locator('app-player-db-table').count(), 0);
  assert.equal(await page.locator('app-sidebar-item[icon="badge"] button').getAttribute('aria-pressed'), 'true');

  await page.locator('app-main qor-button.setup button').click();
  await page.waitForURL((url) => url.pathname === '/player-db/settings', WAIT);
  // The membership id follows the membership box.
  const memberId = page.locator('app-settings .membership input[type="checkbox"]').nth(1);
  await assertEventually(() => memberId.isDisabled(), true, WAIT);
  await page.locator('app-settings .membership input[type="checkbox"]').first().click();
  await assertEventually(() => memberId.isDisabled(), false, WAIT);
  await page.locator('app-settings qor-button.save button').click();

  await page.waitForURL((url) => url.pathname === '/player-db', WAIT);
  await assertText(page.locator('app-player-db-table qor-button.add-first .label'), 'Add first player', WAIT);
  assert.equal(await page.locator('app-main .intro').count(), 0);
});

test('a player taken from a federation record has locked names until unlinked, and follows the record while linking is on', async () => {
  const page = await memberOnPlayerDb('pdb-link');
  // The check-in's databases, chosen on another device: the add dialog searches them.
  await writeOwnDocuments(page, [
    { _id: 'qor-user-settings', type: 'user-settings', theme: 'system', enabledPlayerDatabases: ['local', ORVL], localDatabaseSettings: { useExternalDatabase: true } },
  ]);
  await assertText(page.locator('app-player-db-table qor-button.add-first .label'), 'Add first player', { timeout: 30_000 });

  const openRecordInForm = async () => {
    await page.locator('app-main qor-button.add-player button').click();
    const dialog = page.locator('app-add-player-dialog');
    await assertEventually(() => dialog.getAttribute('data-step'), 'search', WAIT);
    await page.locator('app-add-player-dialog app-search-field input').fill('Mara');
    await assertEventually(() => page.locator('app-add-player-dialog app-search-list [data-row-id]').count().then((count) => count > 0), true, WAIT);
    await page.locator('app-add-player-dialog app-search-field input').press('Enter');
    await assertEventually(() => dialog.getAttribute('data-step'), 'search-details', WAIT);
    await page.locator('app-add-player-dialog qor-button.primary button').click();
    await assertEventually(() => dialog.getAttribute('data-step'), 'edit', WAIT);
    return dialog;
  };
  const name = (field) => page.locator(`app-add-player-dialog qor-text-field[formcontrolname="${field}"] input`);

  await openRecordInForm();
  await assertEventually(() => name('firstName').inputValue(), 'Mara', WAIT);
  assert.deepEqual([await name('firstName').isDisabled(), await name('lastName').isDisabled(), await name('nickName').isDisabled()], [true, true, false]);
  await assertText(page.locator('app-add-player-dialog .name-lock span'), 'The name is taken from the federation database and updated automatically. Unlink the player to edit it.');
  await page.locator('app-add-player-dialog app-external-player-details qor-button.unlink button').click();
  await assertEventually(() => name('firstName').isDisabled(), false, WAIT);
  assert.equal(await name('lastName').isDisabled(), false);
  assert.equal(await page.locator('app-add-player-dialog .name-lock').count(), 0);
  await page.locator('app-add-player-dialog qor-button.cancel button').click();

  await openRecordInForm();
  await page.locator('app-add-player-dialog qor-button.primary button').click();
  await assertEventually(() => page.locator('app-add-player-dialog').count(), 0, WAIT);
  await assertEventually(() => rowNames(page), ['Mara Lindqvist'], WAIT);
  await assertText(page.locator('app-player-db-table .player-row .club'), 'TFC Nordhafen');

  await changeRecord({ ...SEED_1001, lastName: 'Lindqvist-Ek' });
  await assertEventually(() => rowNames(page), ['Mara Lindqvist-Ek'], { timeout: 30_000 });

  await saveSettings(page, { link: false });
  await changeRecord({ ...SEED_1001, lastName: 'Nyberg' });
  // Replication and the quiet time before a reload take a few seconds; linking off, the name must stay.
  await new Promise((resolve) => setTimeout(resolve, 6_000));
  assert.deepEqual(await rowNames(page), ['Mara Lindqvist-Ek']);
});

test('a link into a database the user cannot read says so; a field cleared in the edit dialog stays cleared; deleting from it closes the panel', async () => {
  const page = await memberOnPlayerDb('pdb-refs');
  await saveSettings(page, { link: true });
  await writeOwnDocuments(page, [
    storedPlayer('player-JUSK', { firstName: 'Jule', lastName: 'Sand', comment: 'old note', refs: [{ source: 'playerdb-table_soccer-jusk', _id: '1001' }] }),
  ]);
  await assertEventually(() => rowNames(page), ['Jule Sand'], { timeout: 30_000 });
  await page.locator('app-player-db-table .player-row', { hasText: 'Jule Sand' }).click();
  const box = page.locator('app-player-side-panel app-external-player-details');
  await assertEventually(() => box.getAttribute('data-state'), 'unavailable', WAIT);
  await assertText(box.locator('qor-info-box span'), 'The federation database is not available for your account, so the linked player data cannot be shown.');

  // A field cleared in the edit dialog stays cleared.
  await page.locator('app-player-side-panel qor-button.edit button').click();
  await page.locator('app-edit-local-player-dialog qor-textarea textarea').fill('');
  await page.locator('app-edit-local-player-dialog qor-text-field[formcontrolname="nickName"] input').fill('  Jules ');
  await page.locator('app-edit-local-player-dialog qor-button.save button').click();
  await assertText(page.locator('app-player-side-panel .nick-name'), 'Jules', WAIT);
  await assertEventually(() => page.locator('app-player-side-panel qor-textarea textarea').inputValue(), '', WAIT);
  await assertEventually(
    () => ownDocument(page, 'player-JUSK').then((document) => [document?.nickName, 'comment' in (document ?? {})]),
    ['Jules', false],
    { timeout: 30_000 },
  );

  await page.locator('app-player-side-panel qor-button.edit button').click();
  await page.locator('app-edit-local-player-dialog qor-button.delete button').click();
  await assertText(page.locator('qor-confirmation-dialog h2'), 'Delete "Jule Sand"?', WAIT);
  await page.locator('qor-confirmation-dialog qor-button.primary button').click();
  await assertEventually(() => page.locator('app-player-side-panel').count(), 0, WAIT);
  await assertEventually(() => page.locator('app-edit-local-player-dialog').count(), 0, WAIT);
  await assertText(page.locator('app-player-db-table qor-button.add-first .label'), 'Add first player', WAIT);
  await assertEventually(() => ownDocument(page, 'player-JUSK'), undefined, WAIT);
});

test('Alt+Shift+D and "Fix LocalDB Source" store a player kept with another source as a local one', async () => {
  const page = await memberOnPlayerDb('pdb-debug');
  await saveSettings(page);
  await writeOwnDocuments(page, [storedPlayer('player-XSRC', { firstName: 'Xena', lastName: 'Ort', source: 'x' })]);
  await assertEventually(() => rowNames(page), ['Xena Ort'], { timeout: 30_000 });

  await page.keyboard.press('Alt+Shift+KeyD');
  await assertText(page.locator('app-player-db-debug-dialog qor-dialog-header h2'), 'Debug', WAIT);
  await page.locator('app-player-db-debug-dialog qor-button.fix-source button').click();
  await assertEventually(() => page.locator('app-player-db-debug-dialog').count(), 0, WAIT);
  await assertEventually(() => ownDocument(page, 'player-XSRC').then((document) => document?.source), 'local', { timeout: 30_000 });
});

test('a list of 2,000 players keeps fewer than 100 rows in the page while it scrolls', async () => {
  const page = await memberOnPlayerDb('pdb-many');
  await saveSettings(page);
  const players = Array.from({ length: 2_000 }, (_, index) => storedPlayer(`player-${String(index).padStart(4, '0')}`, { nickName: `N${String(index).padStart(4, '0')}` }));
  await writeOwnDocuments(page, players);
  await assertText(page.locator('app-player-db-table .header .column-player span').first(), 'Player (2000)', { timeout: 60_000 });

  const viewport = page.locator('app-player-db-table cdk-virtual-scroll-viewport');
  const rows = () => page.locator('app-player-db-table .player-row').count();
  for (const share of [0, 0.25, 0.5, 0.75, 1]) {
    await viewport.evaluate((element, share) => (element.scrollTop = share * element.scrollHeight), share);
    await assertEventually(async () => (await rows()) > 0 && (await rows()) < 100, true, WAIT);
  }
  await assertEventually(() => rowNames(page).then((names) => names.includes('N1999')), true, WAIT);
});
