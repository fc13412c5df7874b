import assert from 'node:assert/strict';
import { test } from 'node:test';

import { assertEventually, assertText } from './support/eventually.mjs';
import { pageWithStoredRows } from './support/local-store.mjs';
import { engineSession, storedRow } from './support/node-engine.mjs';
import { useServedBuild } from './support/served-build.mjs';
import { withoutForcedLogin } from './support/served-config.mjs';

const served = useServedBuild({ standIns: true, appConfig: withoutForcedLogin });

const MACHINE = 'DisciplineMachine0001';
const WAIT = { timeout: 20_000 };
const NO_COLUMNS = { columns: [{ _id: 'points', sort: true, visible: true }], direction: 'rtl', hidePaused: false, hideRemoved: true };

const players = (prefix, count) =>
  Array.from({ length: count }, (_, index) => ({ _id: `${prefix}${index + 1}`, type: 'player', firstName: prefix, lastName: String(index + 1) }));

/** Plays every match of the stage with two entries, the first entry winning 7:3. */
async function playStage(session, stageId) {
  for (const group of await session.read('groupsByStage', [stageId])) {
    for (const match of await session.read('matchesByGroup', [group._id])) {
      if (match.entries.length === 2 && match.entries.every(Boolean)) await session.manage('saveMatchResult', [match._id, [[[7, 3]]], true, []]);
    }
  }
}

/**
 * A tournament with the given disciplines, each started with its players (or left making its groups); `playoffs`
 * plays the stage through and starts a play-off stage of the given pairs after it. Its stored rows and the stages.
 */
async function startedTournament(tournamentId, disciplines, { firstResult } = {}) {
  const session = await engineSession(tournamentId, { immediate: true });
  await session.manage('createTournament', ['table_soccer', { name: 'Discipline Cup' }, {}]);
  await session.manage('prepareForCheckIn', [0]);
  const stages = [];
  for (const { name, mode, entries, options = {}, makeGroups = false, playoffs } of disciplines) {
    const discipline = await session.manage('addDisciplineWithStage', [name, name[0], name, 'single', mode, options, NO_COLUMNS, {}]);
    await session.manage('addEntriesToDiscipline', [entries, discipline._id]);
    const [stage] = await session.read('stagesByDiscipline', [discipline._id]);
    await session.manage('startStages', [[stage._id], { skipGroupCreation: !makeGroups }]);
    stages.push({ disciplineId: discipline._id, stageId: stage._id });
    if (playoffs) {
      await playStage(session, stage._id);
      const seed = { name: 'Playoffs', tournamentMode: 'direct_playoffs', seed: playoffs };
      const next = await session.manage('createStageFromSeeds', [discipline._id, 'Playoffs', NO_COLUMNS, [seed]]);
      await session.manage('startStages', [[next._id], { skipGroupCreation: true }]);
      stages.push({ disciplineId: discipline._id, stageId: next._id });
    }
  }
  if (firstResult) {
    const [group] = await session.read('groupsByStage', [stages[0].stageId]);
    const [match] = await session.read('matchesByGroup', [group._id]);
    await session.manage('saveMatchResult', [match._id, firstResult, true, []]);
  }
  const transactions = await session.persist('getNewTransactions', [true]);
  session.close();
  return { rows: transactions.map((transaction) => storedRow(transaction, MACHINE)), stages };
}

async function openStage(rows, tournamentId, { disciplineId, stageId }) {
  const page = await pageWithStoredRows(served, { database: 'qor-database-anonymous', rows, machineId: MACHINE });
  await page.goto(`${served.baseUrl}${tournamentId}/${disciplineId}/${stageId}/main`);
  return page;
}

const roundCards = (page) =>
  page.locator('app-main app-round-list-item').evaluateAll((items) =>
    items.map((item) => ({
      name: item.querySelector('qor-round-name')?.textContent?.trim(),
      deletable: item.querySelector('.delete') !== null,
    })),
  );

test('a Swiss stage in list view: a stored result in its row, reset asks first, New Round on top with the only delete button, the gutter sets the standings width', async () => {
  const tournamentId = 'qor:DisciplineCup0001';
  const { rows, stages } = await startedTournament(tournamentId, [
    { name: 'Singles', mode: 'swiss', entries: players('P', 4), options: { numRoundsPlanned: 3 } },
  ], { firstResult: [[[7, 3]]] });
  const page = await openStage(rows, tournamentId, stages[0]);
  try {
    await assertEventually(() => roundCards(page), [{ name: 'Round 1', deletable: true }], WAIT);
    assert.equal(await page.locator('app-main .view-switcher').count(), 0);

    // The result stored by the engine shows in its row.
    const rows = page.locator('app-main app-match-row');
    const first = rows.first();
    await assertEventually(() => first.getAttribute('class').then((classes) => (classes ?? '').includes('played')), true, WAIT);
    await assertEventually(() => first.locator('.centre').textContent().then((text) => text.replace(/\s+/g, '')), '7:3', WAIT);

    // Reset asks first; cancelled, the result stays.
    await first.hover();
    await first.locator('.settings button').click();
    await first.locator('.menu .reset button').click();
    const confirmation = page.locator('qor-confirmation-dialog');
    await assertText(confirmation.locator('h2'), 'Reset Match?', WAIT);
    await confirmation.locator('qor-button.cancel button').click();
    await confirmation.waitFor({ state: 'detached', ...WAIT });
    assert.equal((await first.getAttribute('class')).includes('played'), true);
    await page.locator('app-main .new-round button').click();
    await assertEventually(
      () => roundCards(page),
      [
        { name: 'Round 2', deletable: true },
        { name: 'Round 1', deletable: false },
      ],
      WAIT,
    );

    const standings = page.locator('app-main qor-split-pane .second');
    await assertEventually(() => standings.evaluate((element) => Math.round(element.getBoundingClientRect().width)), 440, WAIT);
    const gutter = await page.locator('app-main qor-split-pane .gutter').boundingBox();
    assert.equal(Math.round(gutter.width), 16);
    await page.mouse.move(gutter.x + 8, gutter.y + 40);
    await page.mouse.down();
    await page.mouse.move(gutter.x - 92, gutter.y + 40, { steps: 4 });
    await page.mouse.up();
    await assertEventually(() => standings.evaluate((element) => Math.round(element.getBoundingClientRect().width)), 540, WAIT);
  } finally {
    await page.close();
  }
});

test('an elimination stage opens on its tree, and "list" stays for a reload but not for a new window', async () => {
  const tournamentId = 'qor:DisciplineCup0002';
  const { rows, stages } = await startedTournament(tournamentId, [
    { name: 'Knockout', mode: 'elimination', entries: players('E', 8), options: { randomizeEntries: false } },
  ]);
  const page = await openStage(rows, tournamentId, stages[0]);
  try {
    const boxes = page.locator('app-main app-elimination qor-elimination-tree-box');
    await assertEventually(() => boxes.count(), 7, WAIT);
    // Four first-round boxes in a column, two in the next one column pitch (248 + 81) further, then the final.
    const columns = await boxes.evaluateAll((all) => {
      const lefts = all.map((box) => Math.round(box.getBoundingClientRect().left));
      return [...new Set(lefts)].map((left) => ({ left, count: lefts.filter((each) => each === left).length }));
    });
    assert.deepEqual(
      columns.map((column) => column.count),
      [4, 2, 1],
    );
    assert.deepEqual(
      [columns[1].left - columns[0].left, columns[2].left - columns[1].left],
      [329, 329],
    );
    assert.equal(await page.locator('app-main app-round-list').count(), 0);

    await page.locator('app-main .view-switcher button').nth(1).click();
    await page.locator('app-main app-round-list').waitFor(WAIT);
    await page.reload();
    await page.locator('app-main app-round-list').waitFor(WAIT);
    assert.equal(await page.locator('app-main app-elimination').count(), 0);
  } finally {
    await page.close();
  }

  const fresh = await served.browser.context.newPage();
  try {
    await fresh.goto(`${served.baseUrl}${tournamentId}/${stages[0].disciplineId}/${stages[0].stageId}/main`);
    await assertEventually(() => fresh.locator('app-main app-elimination qor-elimination-tree-box').count(), 7, WAIT);
  } finally {
    await fresh.close();
  }
});

test('two active stages show window tabs, and the header names the discipline', async () => {
  const tournamentId = 'qor:DisciplineCup0003';
  const { rows, stages } = await startedTournament(tournamentId, [
    { name: 'Singles', mode: 'swiss', entries: players('S', 4), options: { numRoundsPlanned: 3 } },
    { name: 'Open', mode: 'swiss', entries: players('O', 4), options: { numRoundsPlanned: 3 } },
  ]);
  const page = await openStage(rows, tournamentId, stages[0]);
  try {
    await assertEventually(() => page.locator('app-discipline qor-window-tab').count(), 2, WAIT);
    await assertText(page.locator('app-main .sub-headline').first(), '[S] Singles', WAIT);
    await page.locator('app-discipline qor-window-tab').nth(1).click();
    await assertEventually(() => page.url().includes(stages[1].stageId), true, WAIT);
    await assertText(page.locator('app-discipline .stage:not([hidden]) app-main .sub-headline'), '[O] Open', WAIT);
  } finally {
    await page.close();
  }
});

test('an earlier finished stage opens read-only in a tab of its own, and its notice returns to the elimination', async () => {
  const tournamentId = 'qor:DisciplineCup0005';
  const { rows, stages } = await startedTournament(tournamentId, [
    {
      name: 'Singles',
      mode: 'swiss',
      entries: players('F', 4),
      options: { numRoundsPlanned: 1 },
      playoffs: [
        ['F1', 'F2'],
        ['F3', 'F4'],
      ],
    },
  ]);
  const [swiss, playoffs] = stages;
  const page = await openStage(rows, tournamentId, swiss);
  try {
    const tabs = page.locator('app-discipline qor-window-tab');
    // The play-offs are the active stage; the Swiss stage gets its tab after them, the discipline's tab stays selected.
    await assertEventually(() => tabs.count(), 2, WAIT);
    await assertEventually(() => tabs.evaluateAll((all) => all.map((tab) => tab.classList.contains('active'))), [true, false], WAIT);
    const shown = page.locator('app-discipline .stage:not([hidden])');
    await assertText(shown.locator('qor-snack-bar .headline'), 'Read-Only Version', WAIT);
    await assertText(shown.locator('qor-snack-bar .primary-button'), 'Return to Elimination', WAIT);
    await assertText(shown.locator('qor-snack-bar .secondary-button'), 'Resume Qualification', WAIT);

    await shown.locator('qor-snack-bar .primary-button button').click();
    await assertEventually(() => page.url().endsWith(`/${playoffs.stageId}/main`), true, WAIT);
    await assertEventually(() => shown.locator('qor-snack-bar').count(), 0, WAIT);
    await assertEventually(() => shown.locator('app-elimination').count(), 1, WAIT);
  } finally {
    await page.close();
  }
});

test('a stage still making its groups, opened on its page, lands on its group editing', async () => {
  const tournamentId = 'qor:DisciplineCup0006';
  const { rows, stages } = await startedTournament(tournamentId, [
    { name: 'Singles', mode: 'round_robin', entries: players('G', 4), makeGroups: true },
  ]);
  const page = await openStage(rows, tournamentId, stages[0]);
  try {
    await assertEventually(() => page.url().endsWith(`/${stages[0].stageId}/edit-groups`), true, WAIT);
    await assertEventually(() => page.locator('app-discipline .stage:not([hidden]) app-edit-groups').count(), 1, WAIT);
    assert.equal(await page.locator('app-main').count(), 0);
  } finally {
    await page.close();
  }
});

// A Swiss stage of four players on its page, its first match row, and that row's result dialog opened.
async function firstMatchResultDialog(tournamentId, prefix) {
  const { rows, stages } = await startedTournament(tournamentId, [
    { name: 'Singles', mode: 'swiss', entries: players(prefix, 4), options: { numRoundsPlanned: 3 } },
  ]);
  const page = await openStage(rows, tournamentId, stages[0]);
  const first = page.locator('app-main app-match-row').first();
  const dialog = page.locator('app-points-input-dialog');
  try {
    await first.locator('.centre').waitFor(WAIT);
    await first.locator('.centre').click();
    await dialog.waitFor(WAIT);
  } catch (error) {
    await page.close();
    throw error;
  }
  return { page, first, dialog };
}

// Picks the points of one side (0 the left, 1 the right) in the result dialog.
const pickPoints = (dialog, side, points) =>
  dialog.locator('qor-slimey-points-selector').nth(side).locator('.cell', { hasText: new RegExp(`^\\s*${points}\\s*$`) }).click();

test('7 : 7 where no draw may stand shows the warning, is saved, and leaves the match open', async () => {
  const { page, first, dialog } = await firstMatchResultDialog('qor:DisciplineCup0007', 'W');
  try {
    const warning = dialog.locator('qor-info-box.stays-open');
    // One side picked is incomplete, both at 7 is level: the warning shows for both.
    await pickPoints(dialog, 1, 7);
    await assertEventually(() => warning.count(), 1, WAIT);
    await pickPoints(dialog, 0, 7);
    await assertText(dialog.locator('.sides .score'), '7 : 7', WAIT);
    await assertText(warning.locator('span'), 'The match stays open: this result is incomplete or not valid.', WAIT);
    await dialog.locator('qor-button.save button').click();
    await dialog.waitFor({ state: 'detached', ...WAIT });

    await assertText(page.locator('qor-toast .text').last(), 'The match stays open: this result is incomplete or not valid.', WAIT);
    // Still open in its row, and the dialog opened again holds the saved 7 : 7.
    await assertEventually(() => first.locator('.centre').textContent().then((text) => text.trim()), 'vs', WAIT);
    assert.equal((await first.getAttribute('class')).includes('played'), false);
    await first.locator('.centre').click();
    await dialog.waitFor(WAIT);
    await assertText(dialog.locator('.sides .score'), '7 : 7', WAIT);
    await dialog.locator('qor-button.cancel button').click();
  } finally {
    await page.close();
  }
});

test('a match row opens the result dialog: a picked 3 fills 7, saving shows 7 : 3 in the row and moves the standings', async () => {
  const { page, first, dialog } = await firstMatchResultDialog('qor:DisciplineCup0004', 'R');
  try {
    await pickPoints(dialog, 1, 3);
    await assertText(dialog.locator('.sides .score'), '7 : 3', WAIT);
    await dialog.locator('qor-button.save button').click();
    await dialog.waitFor({ state: 'detached', ...WAIT });

    await assertEventually(() => first.getAttribute('class').then((classes) => (classes ?? '').includes('played')), true, WAIT);
    await assertEventually(() => first.locator('.centre').textContent().then((text) => text.replace(/\s+/g, '')), '7:3', WAIT);
    // The winner leads the standings with the match's points.
    const leader = page.locator('app-standings-table tbody tr').first();
    await assertEventually(async () => (await leader.textContent()).includes('R'), true, WAIT);
  } finally {
    await page.close();
  }
});
