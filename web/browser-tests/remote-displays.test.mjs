import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { test } from 'node:test';

import { assertEventually } from './support/eventually.mjs';
import { useServedBuild } from './support/served-build.mjs';
import { withoutForcedLogin } from './support/served-config.mjs';

const served = useServedBuild({ standIns: true, appConfig: withoutForcedLogin });

// Generous: a busy machine can take long to load the display and its two reads; a condition that never holds still fails.
const WAIT = { timeout: 45_000 };
const fixture = JSON.parse(await readFile(new URL('../../stand-ins/test/fixtures/presentation.json', import.meta.url), 'utf8'));
const shipped = JSON.parse(await readFile(new URL('../../assets/app-configurations/table_soccer/qor-display-config.json', import.meta.url), 'utf8'));
const FIRST = fixture.dump.tournamentId;
const OTHER = fixture.otherDump.tournamentId;

const textScreen = (id, content) => ({
  _id: id,
  name: id,
  fontSize: 20,
  gridConfig: { minCols: 24, maxCols: 24, minRows: 14, maxRows: 14 },
  widgets: [{ _id: `${id}-w`, type: 'text', x: 0, y: 0, cols: 12, rows: 4, options: { content, fitMode: 'fixed' } }],
});
const state = (screenId, themeId = 'dark') => ({ screenId, themeId, displayWidgetControlValues: {} });
const mainConfig = {
  displayConfig: { ...shipped, screens: [...shipped.screens, textScreen('remote', 'Remote <b>hello</b>'), textScreen('later', 'Later')] },
  generalConfig: { resultPageUrl: '' },
  state: state('remote'),
};

const admin = (method, path, body) => served.standIns.request(`${served.standIns.urls.presentationLocalAdmin}${path}`, { method, body });
const emit = (tournamentId, event, payload) => admin('POST', `/tournaments/${encodeURIComponent(tournamentId)}/events`, { event, payload });
const putDump = (dump, displayState) => admin('PUT', `/tournaments/${encodeURIComponent(dump.tournamentId)}/export`, { ...dump, displayState });

/** A display on the local presentation service's route, with what it logged and which service reads it made. */
async function remoteDisplay(tournamentId) {
  const page = await served.browser.context.newPage();
  const logged = [];
  const reads = [];
  const sockets = [];
  page.on('console', (message) => logged.push(message.text()));
  page.on('request', (request) => request.url().includes('/commander/') && reads.push(new URL(request.url()).pathname));
  page.on('websocket', (socket) => sockets.push(socket.url()));
  await page.goto(`${served.baseUrl}display/tvx-local/${encodeURIComponent(tournamentId)}`);
  const screenId = () => page.locator('display-app-main').getAttribute('data-screen-id');
  return { page, logged, reads, sockets, screenId };
}

const connections = () => admin('GET', '/connections');

test('a remote display follows the presentation service and never speaks to it', async () => {
  await admin('PUT', `/tournaments/${encodeURIComponent(FIRST)}/displays/config`, mainConfig);
  await putDump(fixture.dump, state('remote', 'light'));
  await putDump(fixture.otherDump, state('check-in'));
  const display = await remoteDisplay(FIRST);
  try {
    // One WebSocket with the display's id and the route's tournament; the configuration and the export are read.
    await assertEventually(async () => (await connections()).length, 1, WAIT);
    const [connection] = await connections();
    assert.equal(connection.transport, 'websocket');
    assert.equal(connection.query.tournamentId, FIRST);
    assert.equal(connection.query.id, await display.page.locator('display-app-main').getAttribute('data-display-id'));
    assert.equal(display.sockets.length, 1);
    assert.match(display.sockets[0], /\/socket\.io\/\?.*transport=websocket/);
    await assertEventually(() => display.screenId(), 'remote', WAIT);
    const text = display.page.locator('display-app-text-widget');
    await assertEventually(() => text.textContent().then((value) => value.trim()), 'Remote <b>hello</b>', WAIT);
    await assertEventually(() => [...display.reads].sort(), [
      `/commander/tournaments/${encodeURIComponent(FIRST)}/displays/config`,
      `/commander/tournaments/${encodeURIComponent(FIRST)}/export`,
    ].sort(), WAIT);

    // The export's state is applied once the dump is read again.
    await putDump(fixture.dump, state('later', 'light'));
    await emit(FIRST, 'update:tournament', { tournamentId: FIRST });
    await assertEventually(() => display.screenId(), 'later', WAIT);

    // Transactions go into the replica; a state push selects its screen.
    await emit(FIRST, 'update:transaction', { transactions: fixture.transactions });
    await assertEventually(() => display.logged.some((line) => line.includes(`<-- Received ${fixture.transactions.length} new transactions`)), true, WAIT);
    await emit(FIRST, 'update:state', state('remote'));
    await assertEventually(() => display.screenId(), 'remote', WAIT);

    // Another tournament replaces the replica, and its export's state is shown.
    await emit(FIRST, 'update:tournament', { tournamentId: OTHER });
    await assertEventually(() => display.screenId(), 'check-in', WAIT);
    await assertEventually(() => display.reads.at(-1), `/commander/tournaments/${encodeURIComponent(OTHER)}/export`, WAIT);

    // After a restart of the service the display is back within seconds and reads the tournament it now shows.
    const readsBefore = display.reads.length;
    await served.standIns.stop();
    await served.standIns.start();
    await assertEventually(async () => (await connections()).length, 1, { timeout: 8_000 });
    assert.equal((await connections())[0].query.tournamentId, FIRST, 'the query stays the route\'s');
    await assertEventually(() => display.reads.slice(readsBefore).sort(), [
      `/commander/tournaments/${encodeURIComponent(OTHER)}/displays/config`,
      `/commander/tournaments/${encodeURIComponent(OTHER)}/export`,
    ].sort(), WAIT);
    assert.equal(display.logged.filter((line) => line.includes('Received transaction for different tournament')).length, 0);
    assert.deepEqual((await admin('GET', '/received')).total, 0);
  } finally {
    await display.page.close();
  }
});

test('a failed configuration read shows no message and the export still loads', async () => {
  // The second tournament has a dump but no display configuration: that read answers 404.
  await putDump(fixture.otherDump, state('default', 'light'));
  const display = await remoteDisplay(OTHER);
  try {
    await assertEventually(() => display.logged.some((line) => line.includes('Error requesting main config: 404')), true, WAIT);
    const background = () => display.page.locator('display-app-screen-view .screen').evaluate((element) => getComputedStyle(element).backgroundColor);
    await assertEventually(background, 'rgb(246, 246, 246)', WAIT);
    assert.equal(await display.page.locator('.qor-snackbar').count(), 0);
  } finally {
    await display.page.close();
  }
});
