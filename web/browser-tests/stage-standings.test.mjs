import assert from 'node:assert/strict';
import { test } from 'node:test';

import { assertEventually, assertText } from './support/eventually.mjs';
import { pageWithStoredRows, reloadOnceStored, storedRowCount } from './support/local-store.mjs';
import { engineSession, storedRow } from './support/node-engine.mjs';
import { useServedBuild } from './support/served-build.mjs';
import { withoutForcedLogin } from './support/served-config.mjs';

const served = useServedBuild({ standIns: true, appConfig: withoutForcedLogin });

const MACHINE = 'StandingsMachine00001';
const WAIT = { timeout: 20_000 };
// The sport's Swiss columns.
const COLUMNS = {
  columns: [
    { _id: 'points', sort: true, visible: true },
    { _id: 'bh1', sort: true, visible: true },
    { _id: 'bh2', sort: true, visible: false },
    { _id: 'matches', sort: false, visible: true },
  ],
  direction: 'rtl',
  hidePaused: false,
  hideRemoved: true,
};

/** A tournament whose one Swiss discipline has started with four players. */
async function startedSwissRows(tournamentId) {
  const session = await engineSession(tournamentId, { immediate: true });
  await session.manage('createTournament', ['table_soccer', { name: 'Standings Cup' }, {}]);
  await session.manage('prepareForCheckIn', [0]);
  const discipline = await session.manage('addDisciplineWithStage', ['Singles', 'S', 'Main', 'single', 'swiss', {}, COLUMNS, {}]);
  const players = [1, 2, 3, 4].map((n) => ({ _id: `P${n}`, type: 'player', firstName: 'P', lastName: String(n) }));
  await session.manage('addEntriesToDiscipline', [players, discipline._id]);
  const [stage] = await session.read('stagesByDiscipline', [discipline._id]);
  await session.manage('startStages', [[stage._id], { skipGroupCreation: true }]);
  const transactions = await session.persist('getNewTransactions', [true]);
  session.close();
  return { rows: transactions.map((transaction) => storedRow(transaction, MACHINE)), disciplineId: discipline._id, stageId: stage._id };
}

const headers = (table) => table.locator('th').allTextContents().then((texts) => texts.map((text) => text.trim()));

test('the stage page opens its standings settings, and a saved change shows in its table and stays', async () => {
  const tournamentId = 'qor:StandingsCup00001';
  const { rows, disciplineId, stageId } = await startedSwissRows(tournamentId);
  const page = await pageWithStoredRows(served, { database: 'qor-database-anonymous', rows, machineId: MACHINE });
  try {
    await page.goto(`${served.baseUrl}${tournamentId}/${disciplineId}/${stageId}/main`);
    const table = page.locator('app-main app-standings-table');
    await assertEventually(() => table.locator('tbody tr').count(), 4, WAIT);
    // Right to left: the main column last.
    assert.deepEqual(await headers(table), ['#', 'Team', 'M', 'BH1', 'Pts']);

    await page.locator('app-main .standings-settings button').click();
    const dialog = page.locator('app-standings-setting-dialog');
    await assertText(dialog.locator('h2'), 'Standings', WAIT);
    // The preview follows the form before anything is saved.
    await dialog.locator('qor-switcher.direction button.segment').first().click();
    const leftToRight = ['#', 'Team', 'Pts', 'BH1', 'M'];
    await assertEventually(() => headers(dialog.locator('app-standings-table')), leftToRight, WAIT);
    assert.deepEqual(await headers(table), ['#', 'Team', 'M', 'BH1', 'Pts']);
    const database = 'qor-database-anonymous';
    const before = await storedRowCount(page, database, tournamentId);
    await dialog.locator('qor-button.save button').click();
    await dialog.waitFor({ state: 'detached', ...WAIT });

    await assertEventually(() => headers(table), leftToRight, WAIT);
    await reloadOnceStored(page, { database, tournamentId, before });
    await assertEventually(() => headers(page.locator('app-main app-standings-table')), leftToRight, WAIT);
  } finally {
    await page.close();
  }
});
