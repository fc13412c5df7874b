import assert from 'node:assert/strict';
import { test } from 'node:test';

import { assertEventually } from './support/eventually.mjs';
import { pageWithStoredRows } from './support/local-store.mjs';
import { engineSession, storedRow } from './support/node-engine.mjs';
import { useServedBuild } from './support/served-build.mjs';
import { withoutForcedLogin } from './support/served-config.mjs';

const served = useServedBuild({ standIns: true, appConfig: withoutForcedLogin });

const MACHINE = 'EditorMachine00000001';
const WAIT = { timeout: 20_000 };

async function tournamentRows(tournamentId) {
  const session = await engineSession(tournamentId, { immediate: true });
  await session.manage('createTournament', ['table_soccer', { name: 'Editor Cup' }, {}]);
  const transactions = await session.persist('getNewTransactions', [true]);
  session.close();
  return transactions.map((transaction) => storedRow(transaction, MACHINE));
}

/** A page of the origin that records every message on the display channel. */
async function channelSpy() {
  const page = await served.browser.context.newPage();
  await page.goto(`${served.baseUrl}manifest.webmanifest`);
  await page.evaluate(() => {
    window.seen = [];
    new BroadcastChannel('pro-display-channel').onmessage = (event) => window.seen.push(event.data);
  });
  const messages = (name) => page.evaluate((wanted) => window.seen.filter((message) => message.name === wanted).map((message) => message.data), name);
  return { page, messages };
}

test('the live editor adds a text widget and saves the screen as a new one through the tournament window', async () => {
  const tournamentId = 'qor:EditorCup00000001';
  const spy = await channelSpy();
  const page = await pageWithStoredRows(served, { database: 'qor-database-anonymous', rows: await tournamentRows(tournamentId), machineId: MACHINE });
  const editor = await served.browser.context.newPage();
  try {
    await page.goto(`${served.baseUrl}${tournamentId}/displays`);
    await page.locator('app-manage-displays display-app-screen-view').waitFor(WAIT);
    await editor.goto(`${served.baseUrl}display/edit`);

    // The hello is answered with the user's configuration, addressed to the editor, which displays ignore.
    const toolbar = editor.locator('display-app-screen-editor .toolbar');
    await toolbar.waitFor(WAIT);
    const hellos = await spy.messages('editor_hello');
    assert.equal(hellos.length, 1);
    const { editorId } = hellos[0];
    await assertEventually(async () => (await spy.messages('master_set_main_config')).some((data) => data.displayId === editorId), true, WAIT);
    const original = (await spy.messages('master_set_main_config')).find((data) => data.displayId === editorId).displayConfig.screens[0];

    // The snow layer covers the whole screen: removed first, so the cell underneath can be reached.
    const snow = editor.locator('gridster-item[data-widget-type="snow"]');
    await snow.locator('.actions qor-icon-button').last().locator('button').click();
    await assertEventually(() => snow.count(), 0, WAIT);

    // "Add Widget" -> "Text" puts the default text in the top-left cell.
    await toolbar.locator('qor-button', { hasText: 'Add Widget' }).locator('button').click();
    await toolbar.locator('.add-menu button', { hasText: /^Text$/ }).click();
    const added = editor.locator('gridster-item[data-widget-type="text"]');
    await assertEventually(() => added.locator('display-app-text-widget').textContent().then((text) => text.trim()), 'Text Widget!', WAIT);
    const [view, cell] = await Promise.all([editor.locator('display-app-screen-view gridster').boundingBox(), added.boundingBox()]);
    assert.ok(Math.abs(cell.x - view.x) < 2 && Math.abs(cell.y - view.y) < 2, 'the widget sits in cell 0,0');

    // The settings replace the widget's options; "save" waits for the required text.
    await added.locator('.actions qor-icon-button').first().locator('button').click();
    const settings = editor.locator('display-app-widget-settings-dialog');
    const content = settings.locator('[data-option="content"] textarea');
    await assertEventually(() => content.inputValue(), 'Text Widget!', WAIT);
    await content.fill('');
    await assertEventually(() => settings.locator('qor-button.save button').isDisabled(), true, WAIT);
    await content.fill('Welcome <i>all</i>');
    await settings.locator('qor-button.save button').click();
    await assertEventually(() => added.locator('display-app-text-widget').textContent().then((text) => text.trim()), 'Welcome <i>all</i>', WAIT);

    // Saved as the new screen "Lobby": two sends, the copy under a new 7-character id, the original unchanged.
    await toolbar.locator('qor-button', { hasText: 'save' }).locator('button').click();
    const dialog = editor.locator('display-app-save-screen-dialog');
    await dialog.getByText('Save it a a new Screen').click();
    await dialog.locator('qor-button.save button').click();
    await assertEventually(() => dialog.locator('.error').textContent(), 'You must enter a value', WAIT);
    await dialog.locator('.name-field').fill('123');
    await assertEventually(() => dialog.locator('.error').textContent(), 'Enter at least one letter', WAIT);
    await dialog.locator('.name-field').fill('Lobby');
    await dialog.locator('qor-button.save button').click();
    await assertEventually(async () => (await spy.messages('editor_update_display_config')).length, 2, WAIT);
    await assertEventually(() => dialog.count(), 0, WAIT);
    const [, last] = await spy.messages('editor_update_display_config');
    const { screens } = last;
    const lobby = screens.find((screen) => screen.name === 'Lobby');
    assert.match(lobby._id, /^[A-Za-z0-9_-]{7}$/);
    assert.equal(lobby.widgets.at(-1).type, 'text');
    assert.ok(!lobby.widgets.some((widget) => widget.type === 'snow'));
    assert.equal(lobby.widgets.at(-1).options.content, 'Welcome <i>all</i>');
    assert.deepEqual(screens.find((screen) => screen._id === original._id), original);

    // A colour the displays would refuse keeps "save" off; a good one is sent; "reset" brings back the shipped ones.
    const shippedPrimary = last.themes.find((theme) => theme._id === 'dark').colors.primary;
    await toolbar.locator('qor-button.edit-theme button').click();
    const themeDialog = editor.locator('display-app-theme-modal');
    const primary = themeDialog.locator('[data-colour="primary"] input');
    await primary.fill('red');
    await assertEventually(() => themeDialog.locator('qor-button.save button').isDisabled(), true, WAIT);
    await primary.fill('#123456');
    await themeDialog.locator('qor-button.save button').click();
    await assertEventually(async () => (await spy.messages('editor_update_display_config')).length, 3, WAIT);
    const darkIn = async (index) => (await spy.messages('editor_update_display_config'))[index].themes.find((theme) => theme._id === 'dark');
    assert.equal((await darkIn(2)).colors.primary, '#123456');
    await toolbar.locator('qor-button.edit-theme button').click();
    await themeDialog.locator('qor-button.reset button').click();
    await editor.locator('display-app-confirm-dialog').getByText('Are you sure?').waitFor(WAIT);
    await editor.locator('display-app-confirm-dialog qor-button.yes button').click();
    await assertEventually(async () => (await spy.messages('editor_update_display_config')).length, 4, WAIT);
    assert.equal((await darkIn(3)).colors.primary, shippedPrimary);
  } finally {
    await editor.close();
    await page.close();
    await spy.page.close();
  }
});
