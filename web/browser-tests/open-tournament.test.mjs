import assert from 'node:assert/strict';
import { test } from 'node:test';

import { forkedRows } from './support/forked-log.mjs';
import { pageWithStoredRows as storedRowsPage } from './support/local-store.mjs';
import { useServedBuild } from './support/served-build.mjs';
import { withoutForcedLogin } from './support/served-config.mjs';

// Without forced sign-in: the logs are written into the signed-out user's store, which the page then opens.
const served = useServedBuild({
  standIns: true,
  appConfig: withoutForcedLogin,
});

const OWN_MACHINE = 'OwnMachine00000000001';
const OTHER_MACHINE = 'OtherMachine000000001';
const DATABASE = 'qor-database-anonymous';
const TIMEOUT = 20_000;

/** Polls until check() gives a truthy value, which it answers; fails after the time-out. */
async function eventually(check, message) {
  const end = Date.now() + TIMEOUT;
  for (;;) {
    const value = await check();
    if (value) return value;
    if (Date.now() > end) assert.fail(message);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

/** The page of this origin with its machine id set, the app's local store written as another writer would. */
const pageWithStoredRows = (rows) => storedRowsPage(served, { database: DATABASE, rows, machineId: OWN_MACHINE });

function storedRows(page, tournamentId) {
  return page.evaluate(
    async ({ database, tournamentId }) => {
      const open = indexedDB.open(database);
      const db = await new Promise((resolve) => (open.onsuccess = () => resolve(open.result)));
      const read = db.transaction('tournamentTransactions').objectStore('tournamentTransactions').getAll();
      const rows = await new Promise((resolve) => (read.onsuccess = () => resolve(read.result)));
      db.close();
      return rows.filter((row) => row.tournamentId === tournamentId);
    },
    { database: DATABASE, tournamentId },
  );
}

const counter = (row) => Number(row._rev.split('-')[0]);

async function openDialog(page, tournamentId) {
  await page.goto(`${served.baseUrl}${tournamentId}`);
  const dialog = page.locator('app-conflict-resulution-dialog');
  await dialog.waitFor({ timeout: TIMEOUT });
  return dialog;
}

test('a forked log opens the conflict dialog; resolving keeps the chosen path and loads it', async () => {
  const tournamentId = 'qor:BrowserFork00001';
  const { rows, ids } = await forkedRows(tournamentId, { ownMachineId: OWN_MACHINE, otherMachineId: OTHER_MACHINE });
  const page = await pageWithStoredRows(rows);
  const dialog = await openDialog(page, tournamentId);

  const labels = dialog.locator('.branch-label');
  await eventually(async () => (await labels.count()) === 2, 'two branches are labelled');
  assert.deepEqual((await labels.allTextContents()).map((text) => text.trim()).sort(), ['Computer 1', 'This Computer']);
  const resolve = dialog.locator('qor-button.resolve button');
  assert.equal(await resolve.isDisabled(), true);

  await dialog.locator(`circle[data-internal-id="${ids.base3}"]`).click();
  const toast = page.locator('.qor-snackbar.error .text', { hasText: 'Branch has multiple children' });
  await toast.waitFor({ timeout: TIMEOUT });
  assert.equal(await resolve.isDisabled(), true);

  await dialog.locator(`circle[data-internal-id="${ids.own4}"]`).click();
  await eventually(async () => !(await resolve.isDisabled()), 'the path is selected');
  await resolve.click();
  // The tournament's page carries its name as the window title.
  await eventually(async () => (await page.title()) === 'Own Branch 4', 'the chosen branch is open');

  const after = await storedRows(page, tournamentId);
  const dropped = after.filter((row) => row.internalId === ids.other4 || row.internalId === ids.other5);
  assert.deepEqual(dropped.map((row) => row.sync.deleted), [1, 1]);
  assert.deepEqual(dropped.map(counter), [2, 2]);
  assert.deepEqual(
    after.filter((row) => row.sync.deleted === 0).map((row) => row.number).sort(),
    [0, 1, 2, 3, 4],
  );
  await page.close();
});

test('cancelling the conflict dialog returns to the list and changes no stored row', async () => {
  const tournamentId = 'qor:BrowserFork00002';
  const { rows } = await forkedRows(tournamentId, { ownMachineId: OWN_MACHINE, otherMachineId: OTHER_MACHINE });
  const page = await pageWithStoredRows(rows);
  const before = await storedRows(page, tournamentId);
  const dialog = await openDialog(page, tournamentId);

  await dialog.locator('qor-button.cancel button').click();
  await eventually(() => new URL(page.url()).pathname === '/list', 'the list opens');
  await dialog.waitFor({ state: 'detached', timeout: TIMEOUT });
  const byId = (list) => [...list].sort((first, second) => first._id.localeCompare(second._id));
  assert.deepEqual(byId(await storedRows(page, tournamentId)), byId(before));
  await page.close();
});
