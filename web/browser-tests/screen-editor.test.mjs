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

/** A press at `from`, a move by `by` in steps, and the release: how the grid is dragged by hand. */
async function dragBy(page, from, by) {
  await page.mouse.move(from.x, from.y);
  await page.mouse.down();
  await page.mouse.move(from.x + by.x, from.y + by.y, { steps: 8 });
  await page.mouse.up();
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

    // Made two cells wider and higher by its corner, then dragged three cells right and two down.
    const step = { x: view.width / 24, y: view.height / 14 };
    const corner = await added.locator('.handle-se').boundingBox();
    await dragBy(editor, { x: corner.x + corner.width / 2, y: corner.y + corner.height / 2 }, { x: 2 * step.x, y: 2 * step.y });
    await assertEventually(async () => Math.round((await added.boundingBox()).width / step.x), 3, WAIT);
    const grown = await added.boundingBox();
    await dragBy(editor, { x: grown.x + grown.width / 2, y: grown.y + grown.height / 2 }, { x: 3 * step.x, y: 2 * step.y });
    await assertEventually(async () => Math.round(((await added.boundingBox()).x - view.x) / step.x), 3, WAIT);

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
    const { x, y, cols, rows } = lobby.widgets.at(-1);
    assert.deepEqual({ x, y, cols, rows }, { x: 3, y: 2, cols: 3, rows: 3 });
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

// One transparent pixel, and an SVG that would say so if its script ran.
const PIXEL_PNG = Buffer.from('iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAQAAAC1HAwCAAAAC0lEQVR42mNkYAAAAAYAAjCB0C8AAAAASUVORK5CYII=', 'base64');
const SCRIPTED_SVG = Buffer.from('<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" onload="top.svgRan = true"><script>top.svgRan = true</script><rect width="10" height="10"/></svg>');

test('the standalone editor shows the sample tournament, keeps its images small and hands out what it loaded', async () => {
  const page = await served.browser.context.newPage();
  const alerts = [];
  page.on('dialog', (dialog) => {
    alerts.push(dialog.message());
    void dialog.accept();
  });
  try {
    await page.goto(`${served.baseUrl}display/standalone-editor`);
    const toolbar = page.locator('display-app-screen-editor .toolbar');
    await toolbar.waitFor(WAIT);

    // The sample tournament's six courts on the screen "Matches".
    await toolbar.locator('.screen-select').selectOption('matches');
    const courts = () => page.locator('display-app-court-row').evaluateAll((rows) => rows.map((row) => row.dataset.court).sort());
    await assertEventually(courts, ['1', '2', '3', '4', '5', '6'], WAIT);

    // The library takes images only, none over 5 MiB, and draws an SVG through <img>, its script never run.
    await toolbar.locator('qor-button.media-library button').click();
    const library = page.locator('display-app-media-library');
    await library.getByText('Media Library').waitFor(WAIT);
    const shipped = await library.locator('.tile').count();
    await library.locator('input.chooser').setInputFiles([
      { name: 'pixel.png', mimeType: 'image/png', buffer: PIXEL_PNG },
      { name: 'notes.txt', mimeType: 'text/plain', buffer: Buffer.from('notes') },
      { name: 'huge.png', mimeType: 'image/png', buffer: Buffer.alloc(5 * 1024 * 1024 + 1) },
      { name: 'scripted.svg', mimeType: 'image/svg+xml', buffer: SCRIPTED_SVG },
    ]);
    await assertEventually(() => library.locator('.tile').count(), shipped + 2, WAIT);
    assert.equal(alerts.length, 2);
    assert.match(alerts[0], /"notes\.txt"/);
    assert.match(alerts[1], /"huge\.png".*5 MiB/);
    assert.match(await library.locator('.tile[data-name="scripted.svg"] img').getAttribute('src'), /^data:image\/svg\+xml;base64,/);
    await library.locator('.tile[data-name="pixel.png"] button[aria-label="Delete image"]').click();
    await assertEventually(() => library.locator('.tile').count(), shipped + 1, WAIT);
    await library.locator('qor-button.cancel button').click();
    await assertEventually(() => library.count(), 0, WAIT);
    assert.equal(await page.evaluate(() => window.svgRan), undefined);

    // "load config": no JSON keeps the dialog open; a text without themes and _id loads its screens.
    await page.locator('qor-button.load-config button').click();
    const load = page.locator('display-app-load-config-dialog');
    await load.getByText('Load Data').waitFor(WAIT);
    await load.locator('textarea').fill('{');
    await load.locator('qor-button.load button').click();
    await assertEventually(() => alerts.at(-1), 'Invalid JSON', WAIT);
    assert.equal(await load.count(), 1);
    const solo = { _id: 'solo', name: 'Solo', fontSize: 20, gridConfig: { minCols: 24, maxCols: 24, minRows: 14, maxRows: 14 }, widgets: [] };
    await load.locator('textarea').fill(JSON.stringify({ screens: [solo], _attachments: {} }));
    await load.locator('qor-button.load button').click();
    await assertEventually(() => load.count(), 0, WAIT);
    assert.deepEqual(alerts.slice(-2), ['No themes found in config file', 'No attachments found in config file']);
    await assertEventually(() => toolbar.locator('.screen-select option').allTextContents(), ['Solo'], WAIT);

    // On the loaded screen, an image widget's pictures come from the library by a click on a tile.
    await toolbar.locator('qor-button', { hasText: 'Add Widget' }).locator('button').click();
    await toolbar.locator('.add-menu button', { hasText: /^Image$/ }).click();
    const image = page.locator('gridster-item[data-widget-type="image"]');
    await image.locator('.actions qor-icon-button').first().locator('button').click();
    const settings = page.locator('display-app-widget-settings-dialog');
    for (const option of ['imageDataDarkBg', 'imageDataLightBg']) {
      const input = settings.locator(`[data-option="${option}"] display-app-image-input`);
      await input.getByText('Select Image').click();
      await library.locator('.tile[data-name="scripted.svg"]').click();
      await assertEventually(() => input.locator('img[alt="Image Preview"]').count(), 1, WAIT);
      await assertEventually(() => library.count(), 0, WAIT);
    }
    await settings.locator('qor-button.save button').click();
    await assertEventually(() => settings.count(), 0, WAIT);

    // "save" hands the configuration out as JSON, without an _id since the loaded text had none.
    await toolbar.locator('qor-button', { hasText: /^save$/ }).locator('button').click();
    const saved = page.locator('display-app-save-data-dialog');
    await saved.getByText('SAve Data').waitFor(WAIT);
    const config = JSON.parse(await saved.locator('textarea').inputValue());
    assert.equal('_id' in config, false);
    assert.deepEqual(config.screens.map((screen) => screen.name), ['Solo']);
    const [widget] = config.screens[0].widgets;
    assert.deepEqual(widget.options, { imageDataDarkBg: 'scripted.svg', imageDataLightBg: 'scripted.svg' });
    assert.deepEqual(config.themes.map((theme) => theme._id), ['dark', 'light']);
    assert.ok('scripted.svg' in config._attachments);
    await saved.locator('qor-button.close button').click();
    await assertEventually(() => saved.count(), 0, WAIT);
  } finally {
    await page.close();
  }
});
