import assert from 'node:assert/strict';
import { test } from 'node:test';

import { assertEventually, assertText } from './support/eventually.mjs';
import { pageWithStoredRows } from './support/local-store.mjs';
import { engineSession, storedRow } from './support/node-engine.mjs';
import { useServedBuild } from './support/served-build.mjs';
import { withoutForcedLogin } from './support/served-config.mjs';
import { numberedPlayers, POINTS_THEN_GOALS } from './support/stage-fixtures.mjs';

const served = useServedBuild({ standIns: true, appConfig: withoutForcedLogin });

const MACHINE = 'StageCreation00001';
const WAIT = { timeout: 20_000 };

/**
 * A Swiss round of 8 players, every match won by its left side 7:k for the k-th match, so the winners rank by k and
 * the losers the other way round. The stored rows, the stage, and the entry ids in place order.
 */
async function finishedSwissRound(tournamentId) {
  const session = await engineSession(tournamentId, { immediate: true });
  await session.manage('createTournament', ['table_soccer', { name: 'Creation Cup' }, {}]);
  await session.manage('prepareForCheckIn', [0]);
  const discipline = await session.manage('addDisciplineWithStage', ['Singles', 'S', 'Singles', 'single', 'swiss', { numRoundsPlanned: 1 }, POINTS_THEN_GOALS, {}]);
  await session.manage('addEntriesToDiscipline', [numberedPlayers(8), discipline._id]);
  const [stage] = await session.read('stagesByDiscipline', [discipline._id]);
  await session.manage('startStages', [[stage._id], { skipGroupCreation: true }]);
  const [group] = await session.read('groupsByStage', [stage._id]);
  const matches = await session.read('matchesByGroup', [group._id]);
  for (const [k, match] of matches.entries()) await session.manage('saveMatchResult', [match._id, [[[7, k]]], true, []]);
  const winners = matches.map((match) => match.entries[0]);
  const losers = matches.map((match) => match.entries[1]).reverse();
  const transactions = await session.persist('getNewTransactions', [true]);
  session.close();
  return {
    rows: transactions.map((transaction) => storedRow(transaction, MACHINE)),
    stage: { disciplineId: discipline._id, stageId: stage._id },
    places: [...winners, ...losers],
  };
}

const path = (page) => page.evaluate(() => location.pathname);

/** The two sides of every first-round box of the preview, top to bottom, as place numbers. */
function previewPairs(page, places) {
  const numberOf = new Map(places.map((entryId, index) => [`N${entryId.slice(1)}`, index + 1]));
  return page.locator('app-create-elimination app-elimination-tree-box-preview').evaluateAll((boxes) => {
    const left = Math.min(...boxes.map((box) => box.offsetLeft));
    return boxes
      .filter((box) => box.offsetLeft === left)
      .sort((a, b) => a.offsetTop - b.offsetTop)
      .map((box) => [...box.querySelectorAll('.side')].map((side) => side.textContent.match(/N\d+/)?.[0] ?? ''));
  }).then((pairs) => pairs.map((pair) => pair.map((name) => numberOf.get(name))));
}

const trees = (page) =>
  page.locator('app-create-elimination app-tree-config-form').evaluateAll((forms) =>
    forms.map((form) => ({
      name: form.querySelector('.name input').value,
      places: `${form.querySelector('.from').textContent.trim()} ${form.querySelector('.to-place button.trigger .shown').textContent.trim()}`,
    })),
  );

test('a finished Swiss round becomes a knock-out: one tree over every place, two trees in tabs, then started and shown', async () => {
  const tournamentId = 'qor:CreationCup0001';
  const { rows, stage, places } = await finishedSwissRound(tournamentId);
  const page = await pageWithStoredRows(served, { database: 'qor-database-anonymous', rows, machineId: MACHINE });
  try {
    await page.goto(`${served.baseUrl}${tournamentId}/${stage.disciplineId}/${stage.stageId}/main`);
    await page.locator('app-main qor-button.create-elimination button').click(WAIT);
    await assertEventually(() => path(page), `/${tournamentId}/${stage.disciplineId}/${stage.stageId}/create-elimination`, WAIT);
    await assertText(page.locator('app-create-elimination h1 .headline-text'), 'Create Elimination', WAIT);

    await assertEventually(() => trees(page), [{ name: 'Profi', places: '1 to 8' }], WAIT);
    await assertEventually(() => previewPairs(page, places), [[1, 8], [5, 4], [3, 6], [7, 2]], WAIT);
    assert.equal(await page.locator('app-create-elimination .tree-tabs').count(), 0);

    await page.locator('app-create-elimination qor-number-select.number-of-trees button').click();
    await page.locator('[role="option"]', { hasText: '2 trees' }).click();
    await assertEventually(() => trees(page), [{ name: 'Profi', places: '1 to 4' }, { name: 'Amateur', places: '5 to 8' }], WAIT);
    await assertEventually(
      () => page.locator('app-create-elimination .tree-tabs qor-tab').allTextContents().then((names) => names.map((name) => name.trim())),
      ['Profi', 'Amateur'],
      WAIT,
    );
    await assertEventually(() => previewPairs(page, places), [[1, 4], [3, 2]], WAIT);

    await page.locator('app-create-elimination qor-button.start-elimination button').click();
    await assertEventually(
      async () => {
        const [, , disciplineId, stageId, view] = (await path(page)).split('/');
        return { disciplineId, newStage: stageId !== stage.stageId, view };
      },
      { disciplineId: stage.disciplineId, newStage: true, view: 'main' },
      WAIT,
    );
    await assertEventually(() => page.locator('app-main app-elimination qor-elimination-tree-box').count(), 3, WAIT);
    await assertEventually(
      () => page.locator('app-main .group-tabs qor-tab').allTextContents().then((names) => names.map((name) => name.trim())),
      ['Profi', 'Amateur'],
      WAIT,
    );
  } finally {
    await page.close();
  }
});
