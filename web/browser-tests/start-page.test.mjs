import assert from 'node:assert/strict';
import { mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { strFromU8, unzipSync } from 'fflate';

import { assertEventually, assertText } from './support/eventually.mjs';
import { engineSession, storedRow } from './support/node-engine.mjs';
import { useServedBuild } from './support/served-build.mjs';
import { CLIENT_ID, PASSWORD, signIn, signInPages, WAIT } from './support/sign-in-pages.mjs';

// The start page of a signed-in user, on the served build and the stand-ins.
const served = useServedBuild({ standIns: true });
const { confirmedUser } = signInPages(served);

const WELCOME_CHECKED = 'qor-welcome-dialog-checked';
const TIMEOUT = 30_000;
let folder;
let fixtureDump;
let users = 0;
const known = new Set();
let downloads = 0;

before(async () => {
  folder = await mkdtemp(join(tmpdir(), 'start-page-'));
  fixtureDump = await writeFixtureDump('qor:StartPageCup1', 'Ö-Cup #1');
});

after(() => rm(folder, { recursive: true, force: true }));

// A dump of a small tournament, made by the engine in node as the page's engine would make it.
async function writeFixtureDump(tournamentId, name) {
  const session = await engineSession(tournamentId, { immediate: true });
  await session.manage('createTournament', ['table_soccer', { name }, {}]);
  await session.manage('updateTournament', [{ name, startTime: new Date(2025, 2, 5, 10).toISOString() }]);
  const transactions = await session.persist('getNewTransactions', [true]);
  session.close();
  const path = join(folder, `${tournamentId.replace(/\W/g, '')}.json`);
  await writeFile(path, JSON.stringify({ name, transactions }));
  return { path, tournamentId, name, count: transactions.length };
}

// A fresh browser profile of a new confirmed user, signed in through the sign-in page, on the start page. The
// welcome dialog is marked as seen in this session unless the test is about it.
async function signedInPage({ welcome = false, username = `start-${++users}`, table = true } = {}) {
  if (!known.has(username)) {
    known.add(username);
    await confirmedUser(username);
  }
  const context = await served.newContext();
  const page = await context.newPage();
  if (!welcome) await page.addInitScript((key) => sessionStorage.setItem(key, 'true'), WELCOME_CHECKED);
  await page.goto(new URL('/login', served.baseUrl).href);
  await signIn(page, username, PASSWORD);
  await page.waitForURL((url) => url.pathname === '/list', WAIT);
  if (table) await page.locator('app-tournament-list app-tournament-table').waitFor(WAIT);
  return page;
}

const rowsOf = (page) => page.locator('app-tournament-table tr.tournament-row');
const rowNamed = (page, name) => rowsOf(page).filter({ hasText: name });

// The hidden developer buttons show while Alt is held.
async function devButton(page, name) {
  await page.keyboard.down('Alt');
  try {
    await page.locator(`qor-hidden-dev-container qor-icon-button.${name}`).click();
  } finally {
    await page.keyboard.up('Alt');
  }
}

async function importFile(page, path) {
  await devButton(page, 'dev-upload');
  const dialog = page.locator('app-import-tournament-dialog');
  await dialog.waitFor(WAIT);
  await dialog.locator('input.chooser').setInputFiles(path);
  return dialog;
}

// The rows of the signed-in user's local tournament store.
function storedRows(page, tournamentId) {
  return page.evaluate(async (tournamentId) => {
    const names = (await indexedDB.databases()).map((database) => database.name);
    const name = names.find((each) => each.startsWith('qor-database-') && !each.endsWith('anonymous'));
    const open = indexedDB.open(name);
    const db = await new Promise((resolve) => (open.onsuccess = () => resolve(open.result)));
    const read = db.transaction('tournamentTransactions').objectStore('tournamentTransactions').getAll();
    const rows = await new Promise((resolve) => (read.onsuccess = () => resolve(read.result)));
    db.close();
    return rows.filter((row) => row.tournamentId === tournamentId);
  }, tournamentId);
}

const counter = (row) => Number(row._rev.split('-')[0]);

async function download(page, start) {
  const [file] = await Promise.all([page.waitForEvent('download', { timeout: TIMEOUT }), start()]);
  // The browser may run in another process: the download is copied here.
  const copy = join(folder, `download-${++downloads}`);
  await file.saveAs(copy);
  return { name: file.suggestedFilename(), bytes: new Uint8Array(await readFile(copy)) };
}

// The compression method of every entry, from the local file headers (0: stored, 8: deflated).
function zipMethods(bytes) {
  const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  const methods = [];
  for (let offset = 0; offset + 30 <= bytes.length; ) {
    if (view.getUint32(offset, true) !== 0x04034b50) break;
    methods.push(view.getUint16(offset + 8, true));
    const size = view.getUint32(offset + 18, true);
    offset += 30 + view.getUint16(offset + 26, true) + view.getUint16(offset + 28, true) + size;
  }
  return methods;
}

describe('the tournament list', () => {
  test('"New Tournament" opens the new tournament\'s settings; until it is changed the list has no row for it', async () => {
    const page = await signedInPage();
    await page.locator('qor-button.new-tournament').click();
    await page.waitForURL((url) => /^\/qor:[0-9A-Za-z]{13}\/settings(\/|$)/.test(url.pathname), WAIT);
    await page.goto(new URL('/list', served.baseUrl).href);
    await page.locator('app-tournament-table').waitFor(WAIT);
    await assertEventually(() => rowsOf(page).count(), 0);
    await page.context().close();
  });

  test('an imported dump is listed, kept after a reload, and a click opens it', async () => {
    const page = await signedInPage();
    const dialog = await importFile(page, fixtureDump.path);
    await dialog.waitFor({ state: 'detached', ...WAIT });
    await rowNamed(page, fixtureDump.name).waitFor(WAIT);

    await page.reload();
    await rowNamed(page, fixtureDump.name).waitFor(WAIT);
    await rowNamed(page, fixtureDump.name).locator('td.column-name').click();
    // The tournament's page moves on from its bare address to its current view.
    await page.waitForURL((url) => url.pathname.startsWith(`/${fixtureDump.tournamentId}/`), WAIT);
    await page.context().close();
  });

  test('a file that is no dump is refused with its reason and the dialog stays open', async () => {
    const page = await signedInPage();
    const other = join(folder, 'other.json');
    await writeFile(other, JSON.stringify({ version: 21, name: 'Exported' }));
    const dialog = await importFile(page, other);
    await page
      .locator('.qor-snackbar.error', { hasText: 'Unknown file format: neither a qor dump nor a Brackora v2 export' })
      .waitFor(WAIT);
    assert.equal(await dialog.isVisible(), true);
    await page.context().close();
  });

  test('the three exports carry their names; the ZIP stores its XML files, the dump lists the log in order', async () => {
    const page = await signedInPage();
    await (await importFile(page, fixtureDump.path)).waitFor({ state: 'detached', ...WAIT });
    const row = rowNamed(page, fixtureDump.name);
    await row.waitFor(WAIT);
    const exported = async (format) =>
      download(page, async () => {
        await row.locator('qor-icon-button.export').click();
        await page.locator(`.export-panel button[data-format="${format}"]`).click();
      });

    const zip = await exported('SportXML');
    assert.equal(zip.name, '2025-3-5 __Cup__1_export.zip');
    assert.ok(Object.keys(unzipSync(zip.bytes)).every((entry) => entry.endsWith('.xml')));
    assert.ok(zipMethods(zip.bytes).every((method) => method === 0));

    const tree = await exported('Export');
    assert.equal(tree.name, '__Cup__1_export.json');
    assert.equal(JSON.parse(strFromU8(tree.bytes)).name, fixtureDump.name);

    const dump = await exported('Dump');
    assert.equal(dump.name, '__Cup__1_database-dump.json');
    const { transactions } = JSON.parse(strFromU8(dump.bytes));
    assert.deepEqual(
      transactions.map((transaction) => transaction.number),
      Array.from({ length: fixtureDump.count }, (_, index) => index),
    );
    assert.ok(transactions.every((transaction) => transaction._rev && transaction.sync));
    await page.context().close();
  });

  test('deleting marks the log deleted and removes the row; a later import survives the next synchronisation', async () => {
    const page = await signedInPage();
    await (await importFile(page, fixtureDump.path)).waitFor({ state: 'detached', ...WAIT });
    const row = rowNamed(page, fixtureDump.name);
    await row.waitFor(WAIT);
    const before = await storedRows(page, fixtureDump.tournamentId);

    await row.locator('qor-icon-button.delete').click();
    await page.locator('.confirm-panel qor-icon-button.confirm-delete').click();
    await row.waitFor({ state: 'detached', ...WAIT });
    await assertEventually(async () => {
      const rows = await storedRows(page, fixtureDump.tournamentId);
      return rows.map((each) => [each.sync.deleted, counter(each)]);
    }, before.map((each) => [1, counter(each) + 1]));

    await (await importFile(page, fixtureDump.path)).waitFor({ state: 'detached', ...WAIT });
    await row.waitFor(WAIT);
    await devButton(page, 'dev-sync');
    await page.reload();
    await row.waitFor(WAIT);
    await assertEventually(
      async () => (await storedRows(page, fixtureDump.tournamentId)).filter((each) => each.sync.deleted === 0).length,
      fixtureDump.count,
      { timeout: TIMEOUT },
    );
    await assertEventually(() => row.count(), 1);
    await page.context().close();
  });
});

describe('around the list', () => {
  test('opening the changelog clears the new-version dot, also after a reload', async () => {
    const page = await signedInPage();
    const dot = page.locator('button.version .new-version-dot');
    await dot.waitFor(WAIT);
    await page.locator('button.version').click();
    await page.locator('qor-changelog-modal h3', { hasText: 'Version 3.0.0' }).waitFor(WAIT);
    assert.equal(await page.evaluate(() => localStorage.getItem('changelogSeen')), '3.0.0+9');
    await page.keyboard.press('Escape');
    await page.reload();
    await page.locator('button.version').waitFor(WAIT);
    assert.equal(await dot.count(), 0);
    await page.context().close();
  });

  test('the welcome dialog shows once per session, and never again after "Do not show again"', async () => {
    const page = await signedInPage({ welcome: true });
    const dialog = page.locator('app-welcome-dialog');
    await dialog.waitFor(WAIT);
    await dialog.locator('qor-dialog-header qor-icon-button.close').click();
    await dialog.waitFor({ state: 'detached', ...WAIT });
    await page.reload();
    await page.locator('app-tournament-table').waitFor(WAIT);
    assert.equal(await dialog.count(), 0, 'not again in this session');

    // A new session (a new tab, once the first is closed, so that it becomes the main tab): the dialog comes back,
    // and is dismissed for good.
    const context = page.context();
    const again = await context.newPage();
    await page.close();
    await again.goto(new URL('/list', served.baseUrl).href);
    const second = again.locator('app-welcome-dialog');
    await second.waitFor(WAIT);
    await second.locator('qor-checkbox input').check();
    await second.locator('qor-button.start').click();
    await second.waitFor({ state: 'detached', ...WAIT });

    const third = await context.newPage();
    await again.close();
    await third.goto(new URL('/list', served.baseUrl).href);
    await third.locator('app-tournament-table').waitFor(WAIT);
    await assertEventually(
      () =>
        third.evaluate(() => sessionStorage.getItem('qor-welcome-dialog-checked')),
      null,
    );
    assert.equal(await third.locator('app-welcome-dialog').count(), 0);
    await context.close();
  });

  test("a fresh profile shows the download of the user's eleven tournaments, then lists them", async () => {
    const username = `start-${++users}`;
    const first = await signedInPage({ username });
    const token = await first.evaluate(
      ([client, name]) => localStorage.getItem(`CognitoIdentityServiceProvider.${client}.${name}.accessToken`),
      [CLIENT_ID, username],
    );
    await first.context().close();
    // Stored at the cloud service as another device of the user would have sent them.
    for (let index = 0; index < 11; index += 1) {
      const tournamentId = `qor:Eleven${String(index).padStart(7, '0')}`;
      const session = await engineSession(tournamentId, { immediate: true });
      await session.manage('createTournament', ['table_soccer', { name: `Eleven ${index}` }, {}]);
      await session.manage('updateTournament', [{ name: `Eleven Cup ${index}` }]);
      const transactions = (await session.persist('getNewTransactions', [true])).map((each) => storedRow(each, 'OtherDevice'));
      session.close();
      const url = `${served.standIns.urls.backend}/table_soccer/tournaments/sync/tournament/${tournamentId}/missing`;
      const response = await fetch(url, {
        method: 'POST',
        headers: { 'Content-Type': 'application/json', Authorization: token },
        body: JSON.stringify({ machineId: 'OtherDevice', transactions }),
      });
      assert.equal(response.status, 200, await response.text());
    }

    const page = await signedInPage({ username, table: false });
    await page.locator('app-tournament-sync-progress', { hasText: 'Downloading Tournaments' }).waitFor(WAIT);
    await page.locator('app-tournament-sync-progress .text', { hasText: /^\s*\d+ of 11\s*$/ }).waitFor(WAIT);
    await assertEventually(() => rowsOf(page).count(), 11, { timeout: TIMEOUT });
    await page.context().close();
  });

  test('the log download is a dated ZIP holding logs.txt', async () => {
    const page = await signedInPage();
    const logs = await download(page, async () => {
      await devButton(page, 'dev-download');
      await page.locator('.debug-downloads button.download-logs').click();
    });
    assert.match(logs.name, /^\d{4}-\d{2}-\d{2}-brackora-logs\.zip$/);
    assert.deepEqual(Object.keys(unzipSync(logs.bytes)), ['logs.txt']);
    await page.context().close();
  });
});
