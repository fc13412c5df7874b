import assert from 'node:assert/strict';
import { test } from 'node:test';

import { assertEventually } from './support/eventually.mjs';
import { pageWithStoredRows } from './support/local-store.mjs';
import { engineSession, storedRow } from './support/node-engine.mjs';
import { useServedBuild } from './support/served-build.mjs';
import { withoutForcedLogin } from './support/served-config.mjs';

const served = useServedBuild({ standIns: true, appConfig: withoutForcedLogin });

const MACHINE = 'DisplaysMachine000001';
const WAIT = { timeout: 20_000 };
const STANDINGS = { columns: [{ _id: 'points', sort: true, visible: true }], direction: 'rtl', hidePaused: false, hideRemoved: true };

/** A tournament whose Swiss discipline started with four players; its stored rows. */
async function runningTournament(tournamentId) {
  const session = await engineSession(tournamentId, { immediate: true });
  await session.manage('createTournament', ['table_soccer', { name: 'Screen Cup' }, {}]);
  await session.manage('prepareForCheckIn', [0]);
  const discipline = await session.manage('addDisciplineWithStage', ['Singles', 'S', 'Main', 'single', 'swiss', { numRoundsPlanned: 3 }, STANDINGS, {}]);
  const players = [1, 2, 3, 4].map((n) => ({ _id: `D${n}`, type: 'player', firstName: 'D', lastName: String(n) }));
  await session.manage('addEntriesToDiscipline', [players, discipline._id]);
  const [stage] = await session.read('stagesByDiscipline', [discipline._id]);
  await session.manage('startStages', [[stage._id], { skipGroupCreation: true }]);
  const transactions = await session.persist('getNewTransactions', [true]);
  session.close();
  return transactions.map((transaction) => storedRow(transaction, MACHINE));
}

/** A page of the origin that only listens on the display channel and records every message. */
async function channelSpy() {
  const page = await served.browser.context.newPage();
  await page.goto(`${served.baseUrl}manifest.webmanifest`);
  await page.evaluate(() => {
    window.seen = [];
    window.spy = new BroadcastChannel('pro-display-channel');
    window.spy.onmessage = (event) => window.seen.push(event.data);
  });
  const messages = (name) => page.evaluate((wanted) => window.seen.filter((message) => message.name === wanted).map((message) => message.data), name);
  const post = (name, data) => page.evaluate(({ name, data }) => window.spy.postMessage({ name, data }), { name, data });
  return { page, messages, post };
}

const background = (display) =>
  display.locator('display-app-screen-view .screen').evaluate((element) => getComputedStyle(element).backgroundColor);
const screenId = (display) => display.locator('display-app-main').getAttribute('data-screen-id');

test('a display opened before any tournament window shows the built-in logo on its dark background', async () => {
  const display = await served.browser.context.newPage();
  try {
    await display.goto(`${served.baseUrl}display`);
    await display.locator('display-app-main display-app-image-widget img').waitFor(WAIT);
    await assertEventually(() => background(display), 'rgb(27, 27, 27)', WAIT);
    assert.equal(await screenId(display), 'default');
  } finally {
    await display.close();
  }
});

test('the displays page opens a display, which gets its configuration, the tournament and every change of the page', async () => {
  const tournamentId = 'qor:ScreenCup00000001';
  const rows = await runningTournament(tournamentId);
  const spy = await channelSpy();
  const page = await pageWithStoredRows(served, { database: 'qor-database-anonymous', rows, machineId: MACHINE });
  const opened = [];
  try {
    await page.goto(`${served.baseUrl}${tournamentId}/displays`);
    const manager = page.locator('app-manage-displays');
    await manager.locator('app-simple-display-manager display-app-screen-view').waitFor(WAIT);
    const [display] = await Promise.all([
      served.browser.context.waitForEvent('page'),
      manager.locator('qor-button.open-display button').click(),
    ]);
    opened.push(display);
    const main = display.locator('display-app-main');
    await main.waitFor(WAIT);
    await assertEventually(async () => (await main.getAttribute('data-display-id'))?.length, 8, WAIT);
    const displayId = await main.getAttribute('data-display-id');

    // The hello is answered with its own configuration and the whole tournament.
    await assertEventually(async () => (await spy.messages('master_set_main_config')).some((data) => data.displayId === displayId), true, WAIT);
    await assertEventually(async () => (await spy.messages('master_full_tournament')).some((data) => data.tournamentId === tournamentId), true, WAIT);

    // Screen, theme and the global text of the page reach the display.
    await manager.locator('qor-select.screen-select button.trigger').click();
    await page.locator('ul.options li.option', { hasText: 'Check-in' }).click();
    await manager.locator('qor-switcher.theme-switcher button.segment').nth(1).click();
    await manager.locator('[data-control="_global-globalUserText"] textarea').fill('Hello');
    await assertEventually(() => screenId(display), 'check-in', WAIT);
    await assertEventually(() => background(display), 'rgb(246, 246, 246)', WAIT);
    await assertEventually(async () => (await display.locator('display-app-user-text-widget').allTextContents()).join('').includes('Hello'), true, WAIT);

    // A second display is answered alone and starts with what the page chose.
    const addressedToFirst = (await spy.messages('master_set_main_config')).filter((data) => data.displayId === displayId).length;
    const second = await served.browser.context.newPage();
    opened.push(second);
    await second.goto(`${served.baseUrl}display`);
    await assertEventually(() => screenId(second), 'check-in', WAIT);
    const secondId = await second.locator('display-app-main').getAttribute('data-display-id');
    assert.notEqual(secondId, displayId);
    await assertEventually(async () => (await spy.messages('master_set_main_config')).some((data) => data.displayId === secondId), true, WAIT);
    assert.equal((await spy.messages('master_set_main_config')).filter((data) => data.displayId === displayId).length, addressedToFirst);

    // A transaction that skips some draws a request for the missing ones.
    await assertEventually(async () => (await spy.messages('display_request_transactions_since')).length, 0, WAIT);
    await spy.post('master_new_tournament_transactions', {
      tournamentId,
      transactions: [{ tournamentId, number: 500, timestamp: 0, changes: [] }],
    });
    await assertEventually(
      async () => (await spy.messages('display_request_transactions_since')).some((data) => data.displayId === displayId && data.tournamentId === tournamentId),
      true,
      WAIT,
    );

    // An entered result goes out as one transaction.
    const before = (await spy.messages('master_new_tournament_transactions')).length;
    // Within the application: a new tournament window would start every display afresh.
    await page.locator('app-sidebar-highlight-item[data-icon="emoji_events"]').click();
    const first = page.locator('app-main app-match-row').first();
    await first.locator('.centre').waitFor(WAIT);
    await first.locator('.centre').click();
    const dialog = page.locator('app-points-input-dialog');
    await dialog.locator('qor-slimey-points-selector').nth(1).locator('.cell', { hasText: /^\s*3\s*$/ }).click();
    await dialog.locator('qor-button.save button').click();
    // The answer to the gap's request may come only now, and empty: nothing was newer than what the display had.
    const sentSince = async () =>
      (await spy.messages('master_new_tournament_transactions')).slice(before).filter((data) => data.transactions.length > 0);
    await assertEventually(async () => (await sentSince()).length > 0, true, WAIT);
    for (const data of await sentSince()) {
      assert.equal(data.tournamentId, tournamentId);
      assert.equal(data.transactions.length, 1);
    }

    // A reload keeps the id and the screen; leaving the tournament shows the default screen.
    await display.reload();
    await assertEventually(() => main.getAttribute('data-display-id'), displayId, WAIT);
    await assertEventually(() => screenId(display), 'check-in', WAIT);
    await page.locator('app-sidebar button.logo').click();
    await assertEventually(async () => (await spy.messages('master_bye')).some((data) => data.tournamentId === tournamentId), true, WAIT);
    await assertEventually(() => screenId(display), 'default', WAIT);
  } finally {
    for (const each of opened) await each.close();
    await page.close();
    await spy.page.close();
  }
});

test('the configuration upload appears while Alt is held and refuses what is no configuration', async () => {
  const tournamentId = 'qor:ScreenCup00000002';
  const rows = await runningTournament(tournamentId);
  const page = await pageWithStoredRows(served, { database: 'qor-database-anonymous', rows, machineId: MACHINE });
  try {
    await page.goto(`${served.baseUrl}${tournamentId}/displays`);
    const manager = page.locator('app-manage-displays');
    await manager.locator('qor-button.open-display').waitFor(WAIT);
    assert.equal(await manager.locator('qor-icon-button.upload').count(), 0);
    await page.keyboard.down('Alt');
    await manager.locator('qor-icon-button.upload').waitFor(WAIT);
    await manager.locator('qor-icon-button.download').waitFor(WAIT);
    await page.keyboard.up('Alt');
    await manager.locator('qor-icon-button.upload').waitFor({ state: 'detached', ...WAIT });

    const upload = async (text) => {
      await manager.locator('input.config-file').setInputFiles({ name: 'config.json', mimeType: 'application/json', buffer: Buffer.from(text) });
    };
    const toast = page.locator('.qor-snackbar.error');
    await upload('{"_id": "x", "_attachments": {}}');
    await toast.filter({ hasText: 'Missing properties in config: screens, themes' }).waitFor(WAIT);
    await upload('not json');
    await toast.filter({ hasText: /JSON/ }).waitFor(WAIT);
    // Signed out there is no user database to keep it.
    await upload('{"_id": "x", "screens": [], "themes": [], "_attachments": {}}');
    await toast.filter({ hasText: 'UserDB not initialized' }).waitFor(WAIT);
  } finally {
    await page.close();
  }
});
