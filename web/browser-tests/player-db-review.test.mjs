import assert from 'node:assert/strict';
import { after, test } from 'node:test';

import { assertEventually, assertText } from './support/eventually.mjs';
import { useServedBuild } from './support/served-build.mjs';
import { PASSWORD, signIn, signInPages, storedUser, WAIT } from './support/sign-in-pages.mjs';

// The review of unknown players on the player-database page of a signed-in user whose list is linked.
const served = useServedBuild({ standIns: true });
const { openPage, confirmedUser } = signInPages(served);
let opened;

after(async () => {
  await opened?.close();
});

const userDbName = (userId) => `userdb-${[...userId].map((unit) => unit.charCodeAt(0).toString(16)).join('')}`;

async function couchRequest(page, path, init = {}) {
  const user = await storedUser(page);
  const token = await page.evaluate(() => localStorage.getItem(Object.keys(localStorage).find((name) => name.endsWith('.accessToken'))));
  return fetch(`${served.standIns.urls.couchDb}/${userDbName(user._id)}${path}`, {
    ...init,
    headers: { Authorization: `Bearer ${token}`, 'Content-Type': 'application/json' },
  });
}

// Written into the user's database on the stand-in, as the device that ended the tournament would.
async function writeOwnDocuments(page, docs) {
  const response = await couchRequest(page, '/_bulk_docs', { method: 'POST', body: JSON.stringify({ docs }) });
  assert.equal(response.status, 201);
}

const RECORD_ID = 'unknown-players-t-review-1';

test('one name-only unknown player: the snack bar counts it, the review shows its place, adding it empties the record', async () => {
  const { password } = await confirmedUser('pdb-review', { groups: ['orvl'] });
  const page = await openPage('/login');
  opened = page;
  await signIn(page, 'pdb-review', password ?? PASSWORD);
  await page.waitForURL((url) => url.pathname === '/list', WAIT);
  await page.locator('app-sidebar-item[icon="badge"] button').click();
  await page.waitForURL((url) => url.pathname === '/player-db', WAIT);
  await writeOwnDocuments(page, [
    { _id: 'qor-user-settings', type: 'user-settings', theme: 'system', enabledPlayerDatabases: ['local'], localDatabaseSettings: { useExternalDatabase: true } },
    {
      _id: RECORD_ID,
      type: 'unknown-players',
      sport: 'table_soccer',
      tournamentId: 't-review-1',
      tournamentName: 'Review Cup',
      tournamentDate: '2026-05-17T09:00:00.000Z',
      players: [{ _id: 'name-1', name: 'Ann Mary Smith', disciplineName: 'Open Singles', disciplineShortName: 'OS', lastStageName: 'Final', lastStageResult: 1 }],
    },
  ]);

  const bar = page.locator('app-main qor-snack-bar.unknown-players');
  await assertText(bar.locator('.headline'), '1 New Players', { timeout: 30_000 });
  await bar.locator('qor-button.primary-button button').click();

  const dialog = page.locator('app-review-unknown-players-dialog');
  // The single record starts expanded.
  await assertText(dialog.locator('.player .name'), 'Ann Mary Smith', WAIT);
  await dialog.locator('.player qor-button.review button').click();
  await assertEventually(() => dialog.getAttribute('data-state'), 'review', WAIT);
  await assertText(dialog.locator('.review-info .place'), '1st Place', WAIT);
  await dialog.locator('qor-button.back button').click();
  await assertEventually(() => dialog.getAttribute('data-state'), 'list', WAIT);

  await dialog.locator('.player qor-button.add button').click();
  await assertText(dialog.locator('.no-data h3'), 'All Players added', WAIT);
  await assertEventually(() => couchRequest(page, `/${RECORD_ID}`).then((response) => response.status), 404, WAIT);
  await dialog.locator('.no-data qor-button.close button').click();
  await assertEventually(() => page.locator('app-main qor-snack-bar.unknown-players').count(), 0, WAIT);
  await assertText(page.locator('app-player-db-table .player-row .name'), 'Ann Mary Smith', WAIT);
});
