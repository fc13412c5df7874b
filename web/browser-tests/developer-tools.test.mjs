import assert from 'node:assert/strict';
import { test } from 'node:test';

import { assertEventually } from './support/eventually.mjs';
import { pageWithStoredRows } from './support/local-store.mjs';
import { engineSession, storedRow } from './support/node-engine.mjs';
import { useServedBuild } from './support/served-build.mjs';
import { withoutForcedLogin } from './support/served-config.mjs';

// Without forced sign-in: the tournaments are written into the signed-out user's store.
const served = useServedBuild({ standIns: true, appConfig: withoutForcedLogin });

const MACHINE = 'DebugMachine000000001';
const DATABASE = 'qor-database-anonymous';
const WAIT = { timeout: 20_000 };

const COLUMNS = { columns: [], direction: 'rtl', hidePaused: false, hideRemoved: false };

/** The rows of a tournament first named `before`, given a Swiss discipline, then renamed `after`. */
async function renamedTournamentRows(tournamentId, before, after) {
  const session = await engineSession(tournamentId, { immediate: true });
  await session.manage('createTournament', ['table_soccer', { name: before }, {}]);
  await session.manage('updateTournament', [{ name: before, startTime: new Date(2025, 4, 1, 10).toISOString() }]);
  await session.manage('addDisciplineWithStage', ['Singles', 'S', 'Main', 'single', 'swiss', {}, COLUMNS, {}]);
  await session.manage('updateTournament', [{ name: after }]);
  const transactions = await session.persist('getNewTransactions', [true]);
  session.close();
  return transactions.map((transaction) => storedRow(transaction, MACHINE));
}

async function openPage(rows) {
  for (const left of served.browser.context.pages()) await left.close();
  const page = await pageWithStoredRows(served, { database: DATABASE, rows, machineId: MACHINE });
  await page.addInitScript(() => sessionStorage.setItem('qor-welcome-dialog-checked', 'true'));
  return page;
}

const debugKeys = (page) => page.keyboard.press('Alt+Shift+KeyD');
const texts = async (locator) => (await locator.allTextContents()).map((text) => text.trim());

test('on the start page, "Debug" restores a deleted tournament into the list', async () => {
  const tournamentId = 'qor:DebugRestore001';
  const rows = (await renamedTournamentRows(tournamentId, 'Lost Cup', 'Lost Cup')).map((row) => ({
    ...row,
    sync: { ...row.sync, deleted: 1, timestamp: 1_700_000_000_000 },
  }));
  const page = await openPage(rows);
  await page.goto(new URL('/list', served.baseUrl).href);
  await page.locator('app-tournament-list').waitFor(WAIT);
  const row = page.locator('app-tournament-table tr.tournament-row', { hasText: 'Lost Cup' });
  assert.equal(await row.count(), 0);

  await debugKeys(page);
  const dialog = page.locator('app-tournament-list-debug-dialog');
  await dialog.waitFor(WAIT);
  assert.equal((await dialog.locator('qor-dialog-header h2').textContent()).trim(), 'Debug');
  await dialog.locator('qor-select.removed button.trigger').click();
  await page.locator('ul.options li.option', { hasText: tournamentId }).click();
  await dialog.locator('qor-button.restore-button button').click();
  await dialog.locator('qor-button.cancel button').click();
  await row.waitFor(WAIT);
  await page.close();
});

test('in a tournament, "DEBUG" has five tabs, keeps a hidden column, analyses the Swiss stage and rewinds the tournament', async () => {
  const tournamentId = 'qor:DebugTabs000001';
  const page = await openPage(await renamedTournamentRows(tournamentId, 'Early Name', 'Late Name'));
  await page.goto(new URL(`/${tournamentId}`, served.baseUrl).href);
  await assertEventually(() => page.title(), 'Late Name', WAIT);

  await debugKeys(page);
  const dialog = page.locator('app-tournament-db-dialog');
  await dialog.waitFor(WAIT);
  assert.deepEqual(await texts(dialog.locator('qor-tab')), ['Database', 'Transactions', 'Actions', 'Swiss', 'Statistics']);
  const browser = dialog.locator('app-debug-tournament-db-dialog');
  await browser.waitFor(WAIT);
  const disciplines = browser.locator('.collection', { hasText: 'disciplines' });
  await disciplines.click();
  const headers = browser.locator('th');
  const all = await headers.count();
  assert.ok(all > 1, 'the first collection has columns');
  await browser.locator('.picker-toggle').click();
  await browser.locator('.picker-panel input').first().uncheck();
  await assertEventually(() => headers.count(), all - 1);

  await page.reload();
  await assertEventually(() => page.title(), 'Late Name', WAIT);
  await debugKeys(page);
  await dialog.waitFor(WAIT);
  await disciplines.click();
  await assertEventually(() => headers.count(), all - 1);

  await dialog.locator('qor-tab', { hasText: 'Swiss' }).click();
  await dialog.locator('app-debug-swiss .no-rounds', { hasText: 'No rounds yet.' }).waitFor(WAIT);
  await dialog.locator('qor-tab', { hasText: 'Statistics' }).click();
  await dialog.locator('app-debug-statistics qor-select', { hasText: 'Singles: Main' }).waitFor(WAIT);

  await dialog.locator('qor-tab', { hasText: 'Transactions' }).click();
  const transactions = dialog.locator('app-tournament-debug-dialog');
  await transactions.locator('.transaction', { hasText: '[1]' }).click();
  await transactions.locator('qor-button.reset button').click();
  await page.locator('qor-confirmation-dialog qor-button.primary button').click();
  await assertEventually(() => page.title(), 'Early Name', WAIT);
  await page.close();
});
