import assert from 'node:assert/strict';
import { test } from 'node:test';

import { assertEventually, assertText } from './support/eventually.mjs';
import { pageWithStoredRows, reloadOnceStored, storedRowCount } from './support/local-store.mjs';
import { engineSession, storedRow } from './support/node-engine.mjs';
import { useServedBuild } from './support/served-build.mjs';
import { withoutForcedLogin } from './support/served-config.mjs';
import { runningVenueRows } from './support/venue-tournament.mjs';

const served = useServedBuild({ standIns: true, appConfig: withoutForcedLogin });

const MACHINE = 'ActiveMachine0000001';
const WAIT = { timeout: 20_000 };
const DATABASE = 'qor-database-anonymous';

const rowOfCourt = (list, number) => list.locator(`app-active-match-row[data-court="${number}"]`);
const unannounced = (page) => page.locator('app-unannounced-matches-widget .unannounced');

async function openActive(tournamentId, setup) {
  const { rows } = await runningVenueRows(tournamentId, { machineId: MACHINE, ...setup });
  const page = await pageWithStoredRows(served, { database: DATABASE, rows, machineId: MACHINE });
  await page.goto(`${served.baseUrl}${tournamentId}/active`);
  return page;
}

test('announcing offers the result and the time, the context menu takes it back, announce all empties the widget; a result moves the match to the previous tab, whose reset asks first', async () => {
  const page = await openActive('qor:VenueCup0000000001', { name: 'Venue Cup', options: { matchAnnouncement: 'manual', activeMatchSize: 'tiny' } });
  try {
    const list = page.locator('app-active-match-list');
    await assertEventually(() => list.locator('app-active-match-row').count(), 4, WAIT);
    assert.match((await list.getAttribute('class')) ?? '', /size-tiny/);
    const announce = list.locator('app-active-match-row qor-icon-button.announce');
    await assertEventually(() => announce.count(), 2, WAIT);
    await assertEventually(() => unannounced(page).count(), 2, WAIT);

    const row = rowOfCourt(list, 1);
    await row.locator('qor-icon-button.announce button').click();
    await assertEventually(() => row.locator('qor-button.enter-result').count(), 1, WAIT);
    await assertEventually(async () => /^\d+s$/.test(((await row.locator('qor-duration.elapsed').textContent()) ?? '').trim()), true, WAIT);
    await assertEventually(() => announce.count(), 1, WAIT);
    await assertEventually(() => unannounced(page).count(), 1, WAIT);

    // The time's context menu takes the announcement back, and gives it again.
    await row.locator('button.time').click({ button: 'right' });
    await assertText(page.locator('app-active-match-context-menu-content .menu-header'), 'Table 1', WAIT);
    await page.locator('app-active-match-context-menu-content button.unannounce').click();
    await assertEventually(() => row.locator('qor-icon-button.announce').count(), 1, WAIT);
    await row.locator('button.time').click({ button: 'right' });
    await page.locator('app-active-match-context-menu-content button.announce').click();
    await assertEventually(() => row.locator('qor-button.enter-result').count(), 1, WAIT);

    await page.locator('app-unannounced-matches-widget qor-button.announce-all button').click();
    await assertEventually(() => page.locator('app-unannounced-matches-widget qor-sidebar-accordion').count(), 0, WAIT);
    await assertEventually(() => announce.count(), 0, WAIT);

    await row.locator('qor-button.enter-result button').click();
    const dialog = page.locator('app-points-input-dialog');
    await dialog.waitFor(WAIT);
    await dialog.locator('qor-slimey-points-selector').nth(1).locator('.cell', { hasText: /^\s*3\s*$/ }).click();
    await assertText(dialog.locator('.sides .score'), '7 : 3', WAIT);
    await dialog.locator('qor-button.save button').click();
    await dialog.waitFor({ state: 'detached', ...WAIT });

    // The court is free again, and the played match is listed with its result.
    await assertEventually(() => row.locator('app-entry-name').count(), 0, WAIT);
    await assertEventually(() => row.locator('qor-icon-button.change-match').count(), 1, WAIT);
    await page.locator('qor-tab.previous-tab').click();
    const played = page.locator('app-previous-matches-list app-previous-matches-row');
    await assertEventually(() => played.count(), 1, WAIT);
    await assertEventually(() => played.locator('.centre').textContent().then((text) => text.replace(/\s+/g, '')), '7:3', WAIT);

    // Resetting the result asks first; cancelled, it stays; confirmed, the match leaves the list.
    const confirmation = page.locator('qor-confirmation-dialog');
    await played.locator('qor-icon-button.more button').click();
    await page.locator('.previous-match-menu button.reset').click();
    await confirmation.locator('qor-button.cancel button').click();
    await confirmation.waitFor({ state: 'detached', ...WAIT });
    await assertEventually(() => played.count(), 1, WAIT);
    await played.locator('qor-icon-button.more button').click();
    await page.locator('.previous-match-menu button.reset').click();
    await confirmation.locator('qor-button.primary button').click();
    await assertEventually(() => played.count(), 0, WAIT);
  } finally {
    await page.close();
  }
});

test('a deactivated court keeps its row, and its sync button puts one of its next matches on it', async () => {
  const page = await openActive('qor:VenueCup0000000002', { name: 'Venue Cup', players: 10, deactivatedCourts: [4] });
  try {
    const list = page.locator('app-active-match-list');
    await assertEventually(() => list.locator('app-active-match-row').count(), 4, WAIT);
    const court = rowOfCourt(list, 4);
    await assertEventually(() => court.locator('app-entry-name').count(), 0, WAIT);
    await assertEventually(() => page.locator('app-next-matches-list app-next-matches-row').count(), 2, WAIT);

    await court.locator('qor-icon-button.change-match button').click();
    const dialog = page.locator('app-change-match-modal');
    await assertText(dialog.locator('qor-dialog-header h2'), 'Change Match on Table 4', WAIT);
    await assertEventually(() => dialog.locator('app-passive-match-row').count(), 2, WAIT);
    await dialog.locator('app-passive-match-row').first().click();
    await dialog.waitFor({ state: 'detached', ...WAIT });
    await assertEventually(() => court.locator('app-entry-name').count(), 2, WAIT);
    await assertEventually(() => page.locator('app-next-matches-list app-next-matches-row').count(), 1, WAIT);
  } finally {
    await page.close();
  }
});

test('the layout without header stays for the tab across a reload, and a stored value it does not know opens the default', async () => {
  const tournamentId = 'qor:VenueCup0000000003';
  const page = await openActive(tournamentId, { name: 'Venue Cup' });
  try {
    await page.locator('app-active-match app-tournament-overflow-menu qor-icon-button button').click();
    await page.locator('button[data-label="TOURNAMENT-OVERFLOW-VIEW_NOHEADER"]').click();
    const host = page.locator('app-active-match');
    await assertEventually(() => host.getAttribute('class').then((classes) => (classes ?? '').includes('no-header')), true, WAIT);
    await assertEventually(() => host.locator('qor-header').count(), 0, WAIT);
    await assertEventually(() => host.locator('.floating-bar qor-icon-button.search').count(), 1, WAIT);

    await page.reload();
    await assertEventually(() => page.locator('app-active-match-list app-active-match-row').count(), 4, WAIT);
    await assertEventually(() => host.getAttribute('class').then((classes) => (classes ?? '').includes('no-header')), true, WAIT);

    await page.evaluate((key) => sessionStorage.setItem(key, 'garbage'), `qor-active-matches-view-${tournamentId}`);
    await page.reload();
    await assertEventually(() => host.locator('qor-header').count(), 1, WAIT);
    assert.equal((await host.getAttribute('class'))?.includes('no-header') ?? false, false);
  } finally {
    await page.close();
  }
});

test('the settings write all four options together and the rows follow the size', async () => {
  const tournamentId = 'qor:VenueCup0000000004';
  const page = await openActive(tournamentId, { name: 'Venue Cup', options: { matchAnnouncement: 'manual' } });
  try {
    const list = page.locator('app-active-match-list');
    await assertEventually(() => list.locator('app-active-match-row').count(), 4, WAIT);
    const before = await storedRowCount(page, DATABASE, tournamentId);
    await page.locator('qor-tab.settings-tab').click();
    const settings = page.locator('app-active-matches-settings');
    const threshold = settings.locator('qor-number-select.threshold button.trigger .shown');
    await assertText(threshold, '+0 minutes over average', WAIT);
    await settings.locator('qor-number-select.threshold button.trigger').click();
    await page.locator('ul.options li.option', { hasText: '+5 minutes over average' }).click();
    await assertText(threshold, '+5 minutes over average', WAIT);

    // Stored with the other three, which keep their values.
    await reloadOnceStored(page, { database: DATABASE, tournamentId, before });
    await page.locator('qor-tab.settings-tab').click();
    await assertText(threshold, '+5 minutes over average', WAIT);
    await assertText(settings.locator('qor-select.size button.trigger .shown'), 'Normal', WAIT);
    await assertEventually(() => settings.locator('qor-radio-group .option', { hasText: 'Manual Match Announcement' }).locator('input').isChecked(), true, WAIT);
    assert.equal(await settings.locator('qor-checkbox.long-match input').isChecked(), true);

    await settings.locator('qor-select.size button.trigger').click();
    await page.locator('ul.options li.option', { hasText: 'Small' }).click();
    await assertEventually(() => list.getAttribute('class').then((classes) => (classes ?? '').includes('size-small')), true, WAIT);
    await assertText(threshold, '+5 minutes over average', WAIT);
  } finally {
    await page.close();
  }
});

test('the current round of a Swiss stage drawn ahead: choosing the planned rounds stores them', async () => {
  const tournamentId = 'qor:VenueCup0000000006';
  const page = await openActive(tournamentId, {
    name: 'Venue Cup',
    players: 8,
    stageOptions: { preDrawMatches: true, numRoundsPlanned: 3 },
  });
  try {
    const row = page.locator('app-current-round-widget app-current-round-widget-group-row');
    const planned = row.locator('qor-number-select.planned-rounds button.trigger');
    await assertText(planned.locator('.shown'), '3', WAIT);
    const before = await storedRowCount(page, DATABASE, tournamentId);
    await planned.click();
    await page.locator('ul.options li.option', { hasText: /^\s*5\s*$/ }).click();
    await assertText(planned.locator('.shown'), '5', WAIT);

    await reloadOnceStored(page, { database: DATABASE, tournamentId, before });
    await assertText(planned.locator('.shown'), '5', WAIT);
    await assertEventually(async () => /^1\s*\//.test((await row.locator('.rounds').textContent()).trim()), true, WAIT);
  } finally {
    await page.close();
  }
});

test('calls show beside the side and in the manager, which calls again and clears; a live score shows as a : b', async () => {
  const page = await openActive('qor:VenueCup0000000007', {
    name: 'Venue Cup',
    options: { matchAnnouncement: 'automatic' },
    afterStart: async (session, active) => {
      const [called, live] = await session.read('matchesByIds', [active.map((match) => match.matchId)]);
      await session.manage('reannounce', [called.entries[0], called._id]);
      await session.manage('saveLiveMatchResult', [live._id, [[[4, 2]]]]);
    },
  });
  try {
    const list = page.locator('app-active-match-list');
    await assertEventually(() => list.locator('app-active-match-row .reannounced').count(), 1, WAIT);
    const tag = list.locator('app-active-match-row .reannounced');
    await assertEventually(async () => /^Call 1 ➞ \S+/.test(((await tag.textContent()) ?? '').trim()), true, WAIT);
    await assertEventually(() => list.locator('app-active-match-row button.live').textContent().then((text) => text.replace(/\s+/g, ' ').trim()), '4 : 2 Live', WAIT);

    const widget = page.locator('app-reannouncement-widget');
    await assertEventually(() => widget.locator('li').count(), 1, WAIT);
    await widget.locator('qor-button.reannounce button').click();
    await assertEventually(async () => ((await tag.textContent()) ?? '').trim().startsWith('Call 2'), true, WAIT);
    await assertEventually(() => widget.locator('li').count(), 2, WAIT);
    await widget.locator('qor-button.clear button').click();
    await assertEventually(() => widget.locator('qor-sidebar-accordion').count(), 0, WAIT);
    await assertEventually(() => list.locator('app-active-match-row .reannounced').count(), 0, WAIT);
  } finally {
    await page.close();
  }
});

/** A running doubles tournament of four teams, two players each, on four courts. */
async function doublesRows(tournamentId) {
  const session = await engineSession(tournamentId, { immediate: true });
  await session.manage('createTournament', ['table_soccer', { name: 'Doubles Cup' }, { matchAnnouncement: 'automatic' }]);
  const columns = { columns: [{ _id: 'points', sort: true, visible: true }], direction: 'ltr', hidePaused: false, hideRemoved: true };
  const doubles = await session.manage('addDisciplineWithStage', ['Doubles', 'D', 'Main', 'byp', 'swiss', {}, columns, {}]);
  await session.manage('prepareForCheckIn', [4]);
  const names = ['Quinn', 'Rory', 'Sage', 'Tate', 'Uma', 'Vera', 'Wade', 'Xena'];
  const teams = [0, 2, 4, 6].map((index) => ({ _id: `team${index}`, type: 'team', players: [`p${index}`, `p${index + 1}`] }));
  const players = names.map((firstName, index) => ({ _id: `p${index}`, type: 'player', firstName, lastName: 'Lee' }));
  await session.manage('addEntriesToDiscipline', [[...players, ...teams], doubles._id]);
  const [stage] = await session.read('stagesByDiscipline', [doubles._id]);
  await session.manage('startStages', [[stage._id], { skipGroupCreation: true }]);
  const transactions = await session.persist('getNewTransactions', [true]);
  session.close();
  return transactions.map((transaction) => storedRow(transaction, MACHINE));
}

test("Ctrl+K: a player who plays in a team is shown with his team's active match and its matches", async () => {
  const tournamentId = 'qor:VenueCup0000000005';
  const rows = await doublesRows(tournamentId);
  const page = await pageWithStoredRows(served, { database: DATABASE, rows, machineId: MACHINE });
  try {
    await page.goto(`${served.baseUrl}${tournamentId}/active`);
    await assertEventually(() => page.locator('app-active-match-list app-active-match-row app-entry-name').count(), 4, WAIT);
    // The shortcut is the page's: the key press comes from inside it.
    await page.locator('qor-tab.next-tab').focus();
    await page.keyboard.press('Control+k');
    const field = page.locator('app-search-field input');
    await field.waitFor(WAIT);
    await field.fill('Quinn');
    await assertEventually(() => page.locator('app-search-list [data-row-id]').count().then((count) => count > 0), true, WAIT);
    await field.press('Enter');
    const details = page.locator('app-search-entry-dialog .details');
    await assertEventually(() => details.locator('app-active-match-row').count(), 1, WAIT);
    await assertEventually(() => details.locator('app-active-match-row app-entry-name').count(), 2, WAIT);
    await assertEventually(() => details.locator('app-next-matches-row').count(), 1, WAIT);
  } finally {
    await page.close();
  }
});
