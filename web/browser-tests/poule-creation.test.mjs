import assert from 'node:assert/strict';
import { test } from 'node:test';

import { assertEventually, assertText } from './support/eventually.mjs';
import { pageWithStoredRows, reloadOnceStored, storedRowCount } from './support/local-store.mjs';
import { engineSession, storedRow } from './support/node-engine.mjs';
import { useServedBuild } from './support/served-build.mjs';
import { withoutForcedLogin } from './support/served-config.mjs';
import { numberedPlayers, POINTS_THEN_GOALS } from './support/stage-fixtures.mjs';

const served = useServedBuild({ standIns: true, appConfig: withoutForcedLogin });

const MACHINE = 'PouleCreation00001';
const DATABASE = 'qor-database-petanque-anonymous';
const WAIT = { timeout: 20_000 };

/** Plays every match with two sides until none is left, the left side winning 13:k. */
async function playAll(session, stageId) {
  for (let pass = 0; pass < 20; pass++) {
    const groups = await session.read('groupsByStage', [stageId]);
    const open = [];
    for (const group of groups) {
      const matches = await session.read('matchesByGroup', [group._id]);
      open.push(...matches.filter((match) => match.state !== 'played' && match.state !== 'bye' && match.entries.length === 2 && match.entries.every(Boolean)));
    }
    if (open.length === 0) return;
    for (const [k, match] of open.entries()) await session.manage('saveMatchResult', [match._id, [[[13, k % 13]]], true, []]);
  }
}

/** A petanque tournament with one discipline of 8 players in the given mode; `play` plays its stage through. */
async function petanqueTournament(tournamentId, mode, { skipGroupCreation, play = false, options = {}, poules = null, emptyGroups = [] }) {
  const session = await engineSession(tournamentId, { immediate: true });
  await session.manage('createTournament', ['petanque', { name: 'Poule Cup' }, {}]);
  await session.manage('prepareForCheckIn', [0]);
  const discipline = await session.manage('addDisciplineWithStage', ['Singles', 'S', 'Singles', 'single', mode, options, POINTS_THEN_GOALS, {}]);
  await session.manage('addEntriesToDiscipline', [numberedPlayers(8), discipline._id]);
  const [stage] = await session.read('stagesByDiscipline', [discipline._id]);
  await session.manage('startStages', [[stage._id], { skipGroupCreation }]);
  for (const name of emptyGroups) await session.manage('addGroup', [discipline._id, stage._id, name, {}, null]);
  // Poules made by hand, then the stage started.
  if (poules) {
    for (const [index, members] of poules.entries()) {
      const group = await session.manage('addGroup', [discipline._id, stage._id, 'AB'[index], {}, null]);
      await session.manage('assignEntriesToGroup', [members, stage._id, group._id]);
    }
    await session.manage('startStages', [[stage._id], {}]);
  }
  if (play) await playAll(session, stage._id);
  const transactions = await session.persist('getNewTransactions', [true]);
  session.close();
  return { rows: transactions.map((transaction) => storedRow(transaction, MACHINE)), disciplineId: discipline._id, stageId: stage._id };
}

async function openView({ rows, disciplineId, stageId }, tournamentId, view) {
  const page = await pageWithStoredRows(served, {
    database: DATABASE,
    rows,
    machineId: MACHINE,
    beforeLoad: () => {
      window.__QOR_DESKTOP__ = Object.freeze({ sport: 'petanque', updates: false });
    },
  });
  await page.goto(`${served.baseUrl}${tournamentId}/${disciplineId}/${stageId}/${view}`);
  return page;
}

/** Drags with the pointer in steps, as the drag-and-drop module needs to see the move. */
// Drops only once the placeholder stands in the target's list: a busy page follows the pointer late, and a drop
// before then lands the entry back where it came from.
async function drag(page, from, to) {
  const start = await from.boundingBox();
  const end = await to.boundingBox();
  await page.mouse.move(start.x + start.width / 2, start.y + start.height / 2);
  await page.mouse.down();
  await page.mouse.move(start.x + start.width / 2, start.y + start.height / 2 + 10, { steps: 5 });
  await page.mouse.move(end.x + end.width / 2, end.y + end.height / 2, { steps: 20 });
  const list = to.locator('xpath=ancestor-or-self::*[contains(concat(" ", @class, " "), " cdk-drop-list ")][1]');
  await assertEventually(async () => {
    await page.mouse.move(end.x + end.width / 2, end.y + end.height / 2 + 1);
    return list.locator('.cdk-drag-placeholder').count();
  }, 1, WAIT);
  await page.mouse.up();
}

const groupCards = (page) =>
  page.locator('app-edit-groups app-group').evaluateAll((cards) =>
    cards.map((card) => ({
      name: card.querySelector('qor-group-name').textContent.trim(),
      seeds: [...card.querySelectorAll('.seed')].map((seed) => seed.textContent.trim()),
    })),
  );

test('edit groups of a poules stage: "Show Poules" deals the snake into the first groups, "Add Group" takes the first free poule name, a dragged entry is stored in its new group', async () => {
  const tournamentId = 'qor:PouleCreation01';
  const tournament = await petanqueTournament(tournamentId, 'poules', { skipGroupCreation: false, emptyGroups: ['A', 'B', 'D'] });
  const page = await openView(tournament, tournamentId, 'edit-groups');
  try {
    await assertText(page.locator('app-edit-groups h1 .headline-text'), 'Poules', WAIT);
    await assertEventually(() => page.locator('app-edit-groups .substitutes app-dragable-entry-list-item').count(), 8, WAIT);
    await page.locator('app-edit-groups qor-button.distribute button').click();
    await assertEventually(
      () => groupCards(page),
      [
        { name: 'A', seeds: ['#1', '#4', '#5', '#8'] },
        { name: 'B', seeds: ['#2', '#3', '#6', '#7'] },
        { name: 'D', seeds: [] },
      ],
      WAIT,
    );
    assert.equal(await page.locator('app-edit-groups .substitutes app-dragable-entry-list-item').count(), 0);

    const names = () => groupCards(page).then((cards) => cards.map((card) => card.name).sort());
    await page.locator('app-edit-groups qor-button.add-group button').click();
    await assertEventually(names, ['A', 'B', 'C', 'D'], WAIT);

    // A dragged entry leaves its group for the other one, and both lists are stored.
    const card = (name) =>
      page.locator('app-edit-groups app-group').filter({ has: page.locator('qor-group-name', { hasText: new RegExp(`^\\s*${name}\\s*$`) }) });
    const stored = await storedRowCount(page, DATABASE, tournamentId);
    await drag(page, card('A').locator('app-dragable-entry-list-item').first(), card('D').locator('.entries'));
    const sizes = () => groupCards(page).then((cards) => Object.fromEntries(cards.map((each) => [each.name, each.seeds.join(' ')])));
    await assertEventually(sizes, { A: '#4 #5 #8', B: '#2 #3 #6 #7', C: '', D: '#1' }, WAIT);
    await reloadOnceStored(page, { database: DATABASE, tournamentId, before: stored });
    await assertEventually(sizes, { A: '#4 #5 #8', B: '#2 #3 #6 #7', C: '', D: '#1' }, WAIT);
  } finally {
    await page.close();
  }
});

test('create poules after a Swiss stage: two poules of four, a fifth entry dragged into one flags it and stops the start', async () => {
  const tournamentId = 'qor:PouleCreation02';
  const tournament = await petanqueTournament(tournamentId, 'swiss', { skipGroupCreation: true, play: true, options: { numRoundsPlanned: 1 } });
  const page = await openView(tournament, tournamentId, 'create-poules');
  try {
    await assertText(page.locator('app-create-poules h1 .headline-text'), 'Create Poules', WAIT);
    await assertText(page.locator('app-create-poules .structure'), 'Groups: 2 \u00d7 4', WAIT);
    const cards = page.locator('app-create-poules .poule');
    await assertEventually(() => cards.count(), 2, WAIT);
    const start = page.locator('app-create-poules qor-button.start-poules button');
    await assertEventually(() => start.isDisabled(), false, WAIT);

    await drag(page, cards.nth(1).locator('app-dragable-entry-list-item').first(), cards.nth(0).locator('app-dragable-entry-list-item').last());
    await assertEventually(
      () => cards.evaluateAll((all) => all.map((card) => [card.classList.contains('invalid'), card.querySelectorAll('app-dragable-entry-list-item').length])),
      [
        [true, 5],
        [false, 3],
      ],
      WAIT,
    );
    assert.equal(await start.isDisabled(), true);
    await assertText(page.locator('app-create-poules .invalid-sizes'), 'Every poule needs three or four entries.');

    await page.locator('app-create-poules qor-button.reset button').click();
    await assertEventually(() => start.isDisabled(), false, WAIT);
  } finally {
    await page.close();
  }
});

test('an elimination after poules proposes Principale and Complémentaire with their places locked', async () => {
  const tournamentId = 'qor:PouleCreation03';
  const tournament = await petanqueTournament(tournamentId, 'poules', {
    skipGroupCreation: false,
    play: true,
    poules: [
      ['P1', 'P4', 'P5', 'P8'],
      ['P2', 'P3', 'P6', 'P7'],
    ],
  });
  const page = await openView(tournament, tournamentId, 'main');
  try {
    await page.locator('app-main qor-button.start-elimination button').click(WAIT);
    await assertText(page.locator('app-create-elimination h1 .headline-text'), 'Create Elimination', WAIT);
    await assertEventually(
      () =>
        page.locator('app-create-elimination app-tree-config-form').evaluateAll((forms) =>
          forms.map((form) => ({
            name: form.querySelector('.name input').value,
            from: form.querySelector('.from').textContent.trim(),
            locked: form.querySelector('.to-place button').disabled,
          })),
        ),
      [
        { name: 'Principale', from: '1 to', locked: true },
        { name: 'Complémentaire', from: '5 to', locked: true },
      ],
      WAIT,
    );
  } finally {
    await page.close();
  }
});
