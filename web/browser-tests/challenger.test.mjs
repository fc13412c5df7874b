import assert from 'node:assert/strict';
import { test } from 'node:test';

import { assertEventually, assertText } from './support/eventually.mjs';
import { pageWithStoredRows } from './support/local-store.mjs';
import { engineSession, storedRow } from './support/node-engine.mjs';
import { useServedBuild } from './support/served-build.mjs';
import { withoutForcedLogin } from './support/served-config.mjs';
import { numberedPlayers, POINTS_THEN_GOALS } from './support/stage-fixtures.mjs';

const served = useServedBuild({ standIns: true, appConfig: withoutForcedLogin });

const MACHINE = 'ChallengerMachine001';
const DATABASE = 'qor-database-anonymous';
const WAIT = { timeout: 20_000 };

// The stage options the challenger settings page saves for a singles discipline.
const CHALLENGER_OPTIONS = {
  maxLostMatches: 1,
  byeRating: true,
  pointsForDraw: 1,
  pointsForWin: 2,
  preventByes: false,
  useCloseMatchRating: false,
  closeMatchDifference: 1,
  closeMatchPointsWin: 2,
  closeMatchPointsLoose: 1,
  eliminationThirdPlace: false,
  numPlayersPerTeam: 1,
  courtsPerMatch: 1,
  preDrawMatches: true,
  numRoundsPlanned: 4,
  hasMatchConfiguration: false,
  matchConfigurations: [{ name: 'Begegnung 1', draw: false, numPoints: 5, numSets: 1, twoAhead: false, quickEntry: true }],
};

/** A challenger tournament; with `entries`, in check-in on four courts with one singles discipline of that many. */
async function challengerRows(tournamentId, { entries } = {}) {
  const session = await engineSession(tournamentId, { immediate: true });
  await session.manage('createTournament', ['table_soccer', { name: 'Challenger Cup', wizzard: 'orvl-challenger' }, {}]);
  if (entries) {
    await session.manage('prepareForCheckIn', [4]);
    const discipline = await session.manage('addDisciplineWithStage', [
      'Offenes Einzel',
      'OE',
      'Preliminary Round',
      'single',
      'swiss',
      CHALLENGER_OPTIONS,
      POINTS_THEN_GOALS,
      { seriesFormat: 'orvl-challenger', rules: 'normal', playerCategoryRestriction: [], requiredPlayerCategories: [] },
    ]);
    await session.manage('addEntriesToDiscipline', [numberedPlayers(entries), discipline._id]);
  }
  const transactions = await session.persist('getNewTransactions', [true]);
  session.close();
  return transactions.map((transaction) => storedRow(transaction, MACHINE));
}

const path = (page) => page.evaluate(() => location.pathname);
const optionTexts = (page) =>
  page.locator('ul.options li.option').allTextContents().then((texts) => texts.map((text) => text.trim()));

test('a planned challenger opens on its own settings page, whose courts start at 2; Add Participants opens the check-in', async () => {
  const tournamentId = 'qor:ChallengerCup01';
  const rows = await challengerRows(tournamentId);
  const page = await pageWithStoredRows(served, { database: DATABASE, rows, machineId: MACHINE });
  try {
    await page.goto(`${served.baseUrl}${tournamentId}`);
    await assertEventually(() => path(page), `/${tournamentId}/wizard/orvl-challenger/settings`, WAIT);
    await assertText(page.locator('app-orvl-challenger .info-card h2'), 'Challenger Tournament', WAIT);
    await assertText(page.locator('app-orvl-challenger .discipline h3'), 'Discipline 1');

    await page.locator('app-orvl-challenger qor-number-select.num-courts button.trigger').click();
    await assertEventually(() => optionTexts(page).then((texts) => texts.slice(0, 2)), ['2 tables', '3 tables'], WAIT);
    const texts = await optionTexts(page);
    assert.equal(texts.length, 299);
    assert.equal(texts.includes('1 table'), false);
    await page.keyboard.press('Escape');

    await page.locator('app-orvl-challenger qor-button.add-participants button').click();
    await assertEventually(() => path(page), `/${tournamentId}/entries/check-in`, WAIT);
    await assertText(page.locator('app-check-in qor-button.start .label'), 'Start Discipline', WAIT);
  } finally {
    await page.close();
  }
});

test('a challenger with 9 entries starts a Swiss drawn ahead with 4 planned rounds, of 4 to 5', async () => {
  const tournamentId = 'qor:ChallengerCup02';
  const rows = await challengerRows(tournamentId, { entries: 9 });
  const page = await pageWithStoredRows(served, { database: DATABASE, rows, machineId: MACHINE });
  try {
    await page.goto(`${served.baseUrl}${tournamentId}/entries`);
    await page.locator('app-check-in qor-button.start button').click(WAIT);
    await assertEventually(async () => (await path(page)).endsWith('/main'), true, WAIT);

    await page.locator('app-sidebar-highlight-item[data-icon="star"] button').click(WAIT);
    const planned = page.locator('app-current-round-widget app-current-round-widget-group-row qor-number-select.planned-rounds button.trigger');
    await assertText(planned.locator('.shown'), '4', WAIT);
    await planned.click();
    await assertEventually(() => optionTexts(page), ['4', '5'], WAIT);
  } finally {
    await page.close();
  }
});
