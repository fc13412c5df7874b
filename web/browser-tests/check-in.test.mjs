import assert from 'node:assert/strict';
import { test } from 'node:test';

import { typeName } from './support/entry-field.mjs';
import { assertEventually, assertText } from './support/eventually.mjs';
import { pageWithStoredRows, reloadOnceStored, storedRowCount } from './support/local-store.mjs';
import { engineSession, storedRow } from './support/node-engine.mjs';
import { useServedBuild } from './support/served-build.mjs';
import { withoutForcedLogin } from './support/served-config.mjs';

const served = useServedBuild({ standIns: true, appConfig: withoutForcedLogin });

const MACHINE = 'CheckInMachine0000001';
const WAIT = { timeout: 20_000 };
const COLUMNS = { columns: [], direction: 'rtl', hidePaused: false, hideRemoved: false };

const SINGLES = ['Singles', 'S', 'single'];

/**
 * A tournament in check-in with planned Swiss disciplines (by default one of singles; a discipline's fourth item is
 * its stage's options), no entries unless `seed` adds them to the made disciplines, and the tournament's `data`.
 */
async function checkInTournamentRows(tournamentId, disciplines = [SINGLES], settings = {}, { data = {}, seed } = {}) {
  const session = await engineSession(tournamentId, { immediate: true });
  await session.manage('createTournament', ['table_soccer', { name: 'Check-in Cup', ...data }, {}]);
  await session.manage('prepareForCheckIn', [0]);
  const made = [];
  for (const [name, shortName, entryType, options = {}] of disciplines) {
    made.push(await session.manage('addDisciplineWithStage', [name, shortName, 'Main', entryType, 'swiss', options, COLUMNS, {}]));
  }
  if (Object.keys(settings).length > 0) await session.manage('updateTournamentSettings', [settings]);
  if (settings.preRegistration) await session.manage('switchToPreRegistration', []);
  if (seed) await seed(session, made);
  const transactions = await session.persist('getNewTransactions', [true]);
  session.close();
  return transactions.map((transaction) => storedRow(transaction, MACHINE));
}

async function openEntries(tournamentId, disciplines, settings, made) {
  for (const left of served.browser.context.pages()) await left.close();
  const rows = await checkInTournamentRows(tournamentId, disciplines, settings, made);
  const page = await pageWithStoredRows(served, { database: 'qor-database-anonymous', rows, machineId: MACHINE });
  await page.goto(`${served.baseUrl}${tournamentId}/entries`);
  return page;
}

const path = (page) => new URL(page.url()).pathname;
const DATABASE = 'qor-database-anonymous';
const storedRows = (page, tournamentId) => storedRowCount(page, DATABASE, tournamentId);
const reloadWhenStored = (page, tournamentId, before) => reloadOnceStored(page, { database: DATABASE, tournamentId, before });
const listRows = (page, list = 'app-check-in-entry-list') =>
  page
    .locator(`${list} .row`)
    .evaluateAll((rows) => rows.map((row) => `${row.querySelector('.number').textContent.trim()} ${row.querySelector('app-entry-name').textContent.replace(/\s+/g, ' ').trim()}`));

const NAMES = ['Ann Lee', 'Bo Ek', 'Cy Dunn', 'Di Fox', 'Ed Gray', 'Flo Hill', 'Gus Ives', 'Hal Jones'];

test('entries are checked in through the field, newest first, numbered from the bottom, and kept', async () => {
  const tournamentId = 'qor:CheckInCup000001';
  const page = await openEntries(tournamentId);
  try {
    await assertEventually(() => path(page), `/${tournamentId}/entries/check-in`, WAIT);
    await assertText(page.locator('app-check-in qor-header .headline-text'), 'Check-in Cup', WAIT);
    await assertText(page.locator('app-check-in qor-header .sub-headline'), 'Add Entries');
    assert.equal(await page.locator('app-sidebar-highlight-item[data-icon="add-player"] button').isDisabled(), false);

    // Starting without entries is refused and changes nothing.
    await page.locator('app-check-in qor-button.start button').click();
    await assertText(page.locator('qor-toast .text'), 'Not enough entries to start [S] Singles', WAIT);
    await assertText(page.locator('app-check-in qor-button.start .label'), 'Start Discipline');

    for (const name of NAMES) {
      await typeName(page, name);
      await assertEventually(() => listRows(page).then((rows) => rows[0]), `${NAMES.indexOf(name) + 1} ${name}`, WAIT);
    }
    const shown = NAMES.map((name, index) => `${index + 1} ${name}`).reverse();
    assert.deepEqual(await listRows(page), shown);
    await assertText(page.locator('app-check-in-entry-list h2 qor-counter-badge'), '8');

    // The same name in another case is the same player.
    await typeName(page, 'ann LEE');
    await assertText(page.locator('app-search-field .error'), 'Player is already registered for this tournament.', WAIT);
    assert.equal((await listRows(page)).length, 8);

    // A removal renumbers the rest; a reload keeps the order.
    const beforeRemoval = await storedRows(page, tournamentId);
    await page.locator('app-check-in-entry-list .row', { hasText: 'Cy Dunn' }).locator('.remove button').click();
    await page.locator('.remove-panel .confirm-remove button').click();
    const remaining = NAMES.filter((name) => name !== 'Cy Dunn');
    const renumbered = remaining.map((name, index) => `${index + 1} ${name}`).reverse();
    await assertEventually(() => listRows(page), renumbered, WAIT);
    await reloadWhenStored(page, tournamentId, beforeRemoval);
    await assertEventually(() => listRows(page), renumbered, WAIT);

    // After the reload the typed name is still the same player.
    await typeName(page, 'GUS ives');
    await assertText(page.locator('app-search-field .error'), 'Player is already registered for this tournament.', WAIT);
    assert.equal((await listRows(page)).length, 7);
  } finally {
    await page.close();
  }
});

/** Drags a row by the mouse in small steps, as the drag-and-drop needs to see a movement. */
async function dragRow(page, from, to) {
  const source = await from.locator('.number').boundingBox();
  const target = await to.boundingBox();
  const x = source.x + source.width / 2;
  const y = source.y + source.height / 2;
  await page.mouse.move(x, y);
  await page.mouse.down();
  await page.mouse.move(x, y - 10, { steps: 5 });
  await page.mouse.move(x, target.y + 2, { steps: 30 });
  // The list follows the pointer before the drop.
  await from.page().waitForFunction(() => document.querySelector('.cdk-drag-placeholder') !== null);
  await page.mouse.up();
}

test('a drag reorders the check-in and the order is kept', async () => {
  const tournamentId = 'qor:CheckInCup000002';
  const page = await openEntries(tournamentId);
  try {
    for (const name of NAMES.slice(0, 3)) {
      await typeName(page, name);
      await assertEventually(() => listRows(page).then((rows) => rows[0]), `${NAMES.indexOf(name) + 1} ${name}`, WAIT);
    }
    await assertEventually(() => listRows(page), ['3 Cy Dunn', '2 Bo Ek', '1 Ann Lee'], WAIT);
    // The bottom row (number 1) to the top: it becomes the last in the order.
    const rows = page.locator('app-check-in-entry-list .row');
    const beforeDrag = await storedRows(page, tournamentId);
    await rows.nth(2).locator('.number').hover();
    await dragRow(page, rows.nth(2), rows.nth(0));
    const dragged = ['3 Ann Lee', '2 Cy Dunn', '1 Bo Ek'];
    await assertEventually(() => listRows(page), dragged, WAIT);
    await reloadWhenStored(page, tournamentId, beforeDrag);
    await assertEventually(() => listRows(page), dragged, WAIT);
  } finally {
    await page.close();
  }
});

test('a long list comes into the page in full, newest first and numbered down to 1, and a new name goes on top', async () => {
  const tournamentId = 'qor:CheckInCup000011';
  const seed = async (session, [singles]) => {
    const entries = Array.from({ length: 300 }, (_, at) => ({ _id: `long${at + 1}`, type: 'player_name', name: `Long Player ${at + 1}`, paused: false }));
    await session.manage('addEntriesToDiscipline', [entries, singles._id, null, null]);
  };
  const page = await openEntries(tournamentId, [SINGLES], {}, { seed });
  try {
    const rows = page.locator('app-check-in-entry-list .row');
    await assertEventually(() => rows.count(), 300, WAIT);
    const ends = () => listRows(page).then((shown) => [shown.length, shown[0], shown.at(-1)]);
    await assertEventually(ends, [300, '300 Long Player 300', '1 Long Player 1'], WAIT);
    await assertText(page.locator('app-check-in-entry-list h2 qor-counter-badge'), '300');
    await typeName(page, 'Late Comer');
    await assertEventually(ends, [301, '301 Late Comer', '1 Long Player 1'], WAIT);
  } finally {
    await page.close();
  }
});

test('a fixed-team discipline makes a team of two names, with the place of the second shown between', async () => {
  const tournamentId = 'qor:CheckInCup000003';
  const page = await openEntries(tournamentId, [['Doubles', 'D', 'byp']]);
  try {
    await typeName(page, 'Ann Lee');
    await assertText(page.locator('app-selected-checkin-players .placeholder .text'), 'Choose player 2', WAIT);
    await assertText(page.locator('app-selected-checkin-players app-selected-checkin-db-player .title'), 'Ann Lee');
    await typeName(page, 'Bo Ek');
    await assertEventually(() => listRows(page), ['1 Ann Lee / Bo Ek'], WAIT);
    await assertText(page.locator('app-selected-checkin-players .placeholder .text'), 'Choose player 1', WAIT);
  } finally {
    await page.close();
  }
});

test('with two disciplines the field asks for them and the "All" tab tags the entries', async () => {
  const tournamentId = 'qor:CheckInCup000004';
  const page = await openEntries(tournamentId, [SINGLES, ['Mixed', 'M', 'single']], { disableSingleDisciplineCheckInMode: true });
  try {
    const field = page.locator('app-search-field input');
    await typeName(page, 'Ann Lee');
    await assertEventually(() => page.locator('app-search-list app-discipline-option').count(), 2, WAIT);
    await field.fill('Singles');
    await field.press('Enter');
    await assertEventually(() => page.locator('app-search-list app-discipline-option .selected').count(), 1, WAIT);
    await field.fill('');
    await assertEventually(
      () => page.locator('app-search-list [data-row-id]').allTextContents().then((texts) => texts.some((text) => text.includes('Save'))),
      true,
      WAIT,
    );
    await field.fill('Save');
    await field.press('Enter');
    await assertEventually(() => page.locator('app-check-in-entry-list qor-tab.all-tab').textContent().then((text) => text.replace(/\s+/g, ' ').trim()), 'All 1', WAIT);
    await assertEventually(() => page.locator('app-check-in-entry-list .row app-discipline-tag').allTextContents().then((tags) => tags.map((tag) => tag.trim())), ['[S]'], WAIT);
    await page.locator('app-check-in-entry-list qor-tab.discipline-tab[data-discipline="M"]').click();
    await assertEventually(() => listRows(page), [], WAIT);
  } finally {
    await page.close();
  }
});

test('pre-registration: its own view and list, then Start Check-in, where the pre-registered entry is checked in', async () => {
  const tournamentId = 'qor:CheckInCup000005';
  const page = await openEntries(tournamentId, [SINGLES], { preRegistration: true });
  try {
    await assertEventually(() => path(page), `/${tournamentId}/entries/pre-registration`, WAIT);
    await assertText(page.locator('app-check-in qor-tab.pre-registration-tab.qor-tab-active'), 'Pre-registration', WAIT);
    await assertText(page.locator('app-check-in qor-snack-bar .headline'), 'The tournament is in pre-registration');
    assert.equal(await page.locator('app-check-in qor-button.start').count(), 0);

    await typeName(page, 'Ann Lee');
    await assertEventually(() => listRows(page, 'app-pre-registration-entry-list'), ['1 Ann Lee'], WAIT);
    await assertEventually(
      () => page.locator('app-pre-registration-entry-list h2').textContent().then((text) => text.replace(/\s+/g, ' ').trim()),
      'Pre-registered Participants 1 + 0',
      WAIT,
    );

    await page.locator('app-check-in qor-snack-bar .primary-button button').click();
    await assertEventually(() => path(page), `/${tournamentId}/entries/check-in`, WAIT);
    await assertEventually(() => page.locator('app-check-in qor-snack-bar').count(), 0, WAIT);
    await assertText(page.locator('app-check-in qor-button.start .label'), 'Start Discipline', WAIT);

    // The field offers the pre-registration first; choosing it checks the entry in.
    await page.locator('app-search-field input').fill('ann');
    await assertEventually(() => page.locator('app-search-list app-pre-registration-entry-option').count(), 1, WAIT);
    await page.locator('app-search-field input').press('Enter');
    await assertEventually(() => listRows(page), ['1 Ann Lee'], WAIT);
  } finally {
    await page.close();
  }
});

const player = (name) => {
  const [firstName, lastName] = name.split(' ');
  return { _id: name.toLowerCase().replace(' ', '-'), type: 'player', firstName, lastName };
};
const checkInAll = (names) => async (session, disciplines) => {
  for (const discipline of disciplines) await session.manage('addEntriesToDiscipline', [names.map(player), discipline._id]);
};
// Names are shown with no-break spaces.
const blanked = (texts) => texts.map((shown) => shown.replace(/\s+/g, ' ').trim());
const text = (locator) => locator.textContent().then((shown) => blanked([shown])[0]);
const texts = (locator) => locator.allTextContents().then(blanked);

test('two planned disciplines: the start dialog starts only the chosen one and opens it', async () => {
  const tournamentId = 'qor:CheckInCup000006';
  const page = await openEntries(tournamentId, [SINGLES, ['Mixed', 'M', 'single']], {}, { seed: checkInAll(NAMES.slice(0, 4)) });
  try {
    await assertText(page.locator('app-check-in qor-button.start .label'), 'Start Disciplines', WAIT);
    await page.locator('app-check-in qor-button.start button').click();
    const dialog = page.locator('app-start-disciplines-dialog');
    await assertEventually(() => texts(dialog.locator('.stage-row')), ['[S] Singles', '[M] Mixed'], WAIT);
    assert.equal(await dialog.locator('.stage-row.selected').count(), 0);
    assert.equal(await dialog.locator('qor-button.start button').isDisabled(), true);

    await dialog.locator('.stage-row', { hasText: 'Mixed' }).click();
    await assertEventually(() => dialog.locator('qor-button.start button').isDisabled(), false, WAIT);
    const beforeStart = await storedRows(page, tournamentId);
    await dialog.locator('qor-button.start button').click();
    await assertEventually(() => path(page).endsWith('/main'), true, WAIT);

    // Singles is still to start.
    await assertEventually(() => storedRows(page, tournamentId).then((count) => count > beforeStart), true, WAIT);
    await page.goto(`${served.baseUrl}${tournamentId}/entries`);
    await assertText(page.locator('app-check-in qor-button.start .label'), 'Start Discipline', WAIT);
  } finally {
    await page.close();
  }
});

test('a pre-registration limit puts the entries beyond it on the waiting list; a drag to the top joins them', async () => {
  const tournamentId = 'qor:CheckInCup000007';
  const seed = async (session, [singles]) => {
    await session.manage('updateDiscipline', [singles._id, { preRegistrationLimit: 2 }]);
    for (const name of NAMES.slice(0, 3)) await session.manage('addPreRegistration', [[player(name)], singles._id, null]);
  };
  const page = await openEntries(tournamentId, [SINGLES], { preRegistration: true }, { seed });
  const list = 'app-pre-registration-entry-list';
  try {
    await assertEventually(() => listRows(page, list), ['3 Cy Dunn', '2 Bo Ek', '1 Ann Lee'], WAIT);
    await assertEventually(() => text(page.locator(`${list} h2`)), 'Pre-registered Participants 2 + 1', WAIT);
    const waiting = () => texts(page.locator(`${list} .row.waiting app-entry-name`));
    assert.deepEqual(await waiting(), ['Cy Dunn']);

    const rows = page.locator(`${list} .row`);
    await rows.nth(2).locator('.number').hover();
    await dragRow(page, rows.nth(2), rows.nth(0));
    await assertEventually(() => listRows(page, list), ['3 Ann Lee', '2 Cy Dunn', '1 Bo Ek'], WAIT);
    await assertEventually(waiting, ['Ann Lee'], WAIT);
  } finally {
    await page.close();
  }
});

const LEVELS = [
  {
    categoryId: 'snake_draw_bucket',
    buckets: [
      { bucketId: 'pro', name: 'Pro', code: 'P', color: 'red' },
      { bucketId: 'amateur', name: 'Amateur', code: 'A', color: 'blue' },
    ],
  },
];

test('bucket badges: the badge of a row sets its bucket, not set takes it away, and the legend counts', async () => {
  const tournamentId = 'qor:CheckInCup000008';
  const page = await openEntries(tournamentId, [['Singles', 'S', 'single', { bucketCategories: LEVELS }]], {}, { seed: checkInAll(NAMES.slice(0, 2)) });
  try {
    const row = page.locator('app-check-in-entry-list .row', { hasText: 'Bo Ek' });
    const badge = row.locator('app-check-in-bucket-badges button.badge[data-category="snake_draw_bucket"]');
    await assertText(badge, '–', WAIT);
    const counts = () =>
      page
        .locator('app-check-in-bucket-legend .column[data-category="snake_draw_bucket"] .line')
        .evaluateAll((lines) => lines.map((line) => `${line.querySelector('.name').textContent.trim()} ${line.querySelector('qor-counter-badge').textContent.trim()}`));
    await assertEventually(counts, ['Pro 0', 'Amateur 0', 'Not set 2'], WAIT);

    await badge.click();
    const menu = page.locator('.bucket-menu');
    await assertEventually(() => text(menu.locator('h3')), 'Change SEEDING POT', WAIT);
    await menu.locator('button.choice', { hasText: 'Amateur' }).click();
    await assertText(badge, 'A', WAIT);
    await assertEventually(counts, ['Pro 0', 'Amateur 1', 'Not set 1'], WAIT);

    await badge.click();
    await menu.locator('button.choice.not-set').click();
    await assertText(badge, '–', WAIT);
    await assertEventually(counts, ['Pro 0', 'Amateur 0', 'Not set 2'], WAIT);
  } finally {
    await page.close();
  }
});

test('the menu of a row opens the payments, edit and remove dialogs, and the list follows their changes', async () => {
  const tournamentId = 'qor:CheckInCup000009';
  const page = await openEntries(tournamentId, [SINGLES], {}, { data: { entryFee: true }, seed: checkInAll(NAMES.slice(0, 2)) });
  const menuOf = async (name) => {
    await page.locator('app-check-in-entry-list .row app-entry-name .names', { hasText: name }).click({ button: 'right' });
    const menu = page.locator('app-entry-name-context-menu');
    await menu.waitFor(WAIT);
    return menu;
  };
  try {
    const ann = page.locator('app-check-in-entry-list .row', { hasText: 'Ann Lee' });
    await assertEventually(() => ann.locator('qor-icon.unpaid').count(), 1, WAIT);
    await (await menuOf('Ann Lee')).locator('button.view-payments').click();
    const payments = page.locator('app-view-entry-fee-payments-dialog');
    await payments.locator('.payment-row qor-checkbox input').first().click(WAIT);
    await payments.locator('qor-button.save button').click();
    await assertEventually(() => ann.locator('qor-icon.unpaid').count(), 0, WAIT);

    await (await menuOf('Bo Ek')).locator('button.edit').click();
    const edit = page.locator('app-edit-entry-dialog');
    const field = edit.locator('app-search-autocomplete input');
    await field.fill('Zoe Quinn');
    await field.press('Enter');
    await edit.locator('qor-button.save button').click();
    const names = () => texts(page.locator('app-check-in-entry-list .row app-entry-name .name'));
    await assertEventually(names, ['Zoe Quinn', 'Ann Lee'], WAIT);

    await (await menuOf('Zoe Quinn')).locator('button.deactivate').click();
    const remove = page.locator('app-remove-entry-dialog');
    await remove.locator('.assignment-row qor-checkbox').first().click();
    await remove.locator('qor-button.remove button').click();
    await assertEventually(() => texts(page.locator('app-check-in-entry-list .row app-entry-name .name.removed')), ['Zoe Quinn'], WAIT);
  } finally {
    await page.close();
  }
});

test('the hidden developer button shows the log as a graph and loads the tournament again when it closes', async () => {
  const tournamentId = 'qor:CheckInCup000010';
  const page = await openEntries(tournamentId, [SINGLES], {}, { seed: checkInAll(NAMES.slice(0, 1)) });
  try {
    await assertEventually(() => listRows(page), ['1 Ann Lee'], WAIT);
    const button = page.locator('app-check-in app-conflict-dialog-button button');
    assert.equal(await button.count(), 0);
    await page.keyboard.down('Alt');
    await button.click(WAIT);
    await page.keyboard.up('Alt');
    const dialog = page.locator('app-conflict-resulution-dialog');
    await assertEventually(() => texts(dialog.locator('.branch-label')), ['This Computer'], WAIT);
    assert.equal(await dialog.locator('qor-button.resolve button').isDisabled(), true);
    await dialog.locator('qor-button.cancel button').click();
    await assertEventually(() => dialog.count(), 0, WAIT);
    await assertEventually(() => path(page), `/${tournamentId}/entries/check-in`, WAIT);
    await assertEventually(() => listRows(page), ['1 Ann Lee'], WAIT);
  } finally {
    await page.close();
  }
});
