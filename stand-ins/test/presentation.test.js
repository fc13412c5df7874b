import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { io } from 'socket.io-client';
import { requestJson, startTestStandIn } from './helpers/standIn.js';
import { connected, pause, until } from './helpers/syncSocket.js';

// Made through the engine by tools/makePresentationFixture.mjs, which replays it before writing it.
const fixture = JSON.parse(fs.readFileSync(new URL('./fixtures/presentation.json', import.meta.url), 'utf8'));
const CUP = fixture.dump.tournamentId;
const OTHER = fixture.otherDump.tournamentId;
const state = { screenId: 'check-in', themeId: 'light', displayWidgetControlValues: { _global: {} } };
const mainConfig = {
  displayConfig: { _id: 'display-config', screens: [], themes: [], _attachments: {} },
  generalConfig: { resultPageUrl: '' },
  state: { screenId: 'default', themeId: 'dark', displayWidgetControlValues: {} },
};

describe('presentation service', { timeout: 60_000 }, () => {
  let standIn;
  const sockets = [];
  const admin = (method, path, body) => requestJson(method, `${standIn.urls.presentationLocalAdmin}${path}`, body);
  const commander = (path) => requestJson('GET', `${standIn.urls.presentation}/commander/tournaments/${path}`, undefined, { Origin: 'http://localhost:4200' });
  const emit = (tournamentId, event, payload) => admin('POST', `/tournaments/${tournamentId}/events`, { event, payload });
  const display = (tournamentId, transports = ['websocket']) => {
    const socket = io(standIn.urls.presentationSocket, { query: { id: 'display-1', tournamentId }, transports, reconnection: false, timeout: 5000 });
    socket.received = [];
    socket.onAny((event, payload) => socket.received.push([event, payload]));
    sockets.push(socket);
    return socket;
  };

  before(async () => {
    standIn = await startTestStandIn();
  });
  after(async () => {
    for (const socket of sockets) socket.close();
    await standIn.stop();
  });

  it('refuses the polling transport and records the query of a WebSocket display', async () => {
    const polling = display(CUP, ['polling']);
    await assert.rejects(connected(polling));
    await connected(display(CUP));
    const connections = (await admin('GET', '/connections')).body;
    assert.deepEqual(connections.map((c) => [c.query, c.transport, c.tournamentId]), [[{ id: 'display-1', tournamentId: CUP }, 'websocket', CUP]]);
  });

  it('answers the put dump with its display state and the main configuration, without credentials', async () => {
    assert.equal((await commander(`${CUP}/export`)).status, 404);
    assert.equal((await admin('PUT', `/tournaments/${CUP}/export`, { ...fixture.dump, displayState: state })).status, 200);
    assert.equal((await admin('PUT', `/tournaments/${CUP}/displays/config`, mainConfig)).status, 200);
    const exported = await commander(`${CUP}/export`);
    assert.deepEqual(exported.body, { ...fixture.dump, displayState: state });
    assert.equal(exported.headers.get('access-control-allow-origin'), 'http://localhost:4200');
    assert.equal(exported.headers.get('access-control-allow-credentials'), null);
    assert.deepEqual((await commander(`${CUP}/displays/config`)).body, mainConfig);
  });

  it('refuses malformed helper requests and changes nothing', async () => {
    const withoutStandings = { ...fixture.dump, standings: undefined };
    const cases = [
      ['not an object', `/tournaments/${CUP}/export`, [fixture.dump]],
      ['another tournament', `/tournaments/${OTHER}/export`, fixture.dump],
      ['a list missing', `/tournaments/${CUP}/export`, withoutStandings],
      ['a bad log position', `/tournaments/${CUP}/export`, { ...fixture.dump, transactionNumber: 1.5 }],
      ['a bad display state', `/tournaments/${CUP}/export`, { ...fixture.dump, displayState: { screenId: 1 } }],
      ['a configuration without _attachments', `/tournaments/${CUP}/displays/config`, { ...mainConfig, displayConfig: { _id: 'x', screens: [], themes: [] } }],
      ['no state', `/tournaments/${CUP}/displays/config`, { ...mainConfig, state: undefined }],
    ];
    for (const [what, path, body] of cases) assert.equal((await admin('PUT', path, body)).status, 400, what);
    assert.deepEqual((await commander(`${CUP}/export`)).body, { ...fixture.dump, displayState: state });
    assert.deepEqual((await commander(`${CUP}/displays/config`)).body, mainConfig);
  });

  it('emits transactions to the displays of the tournament only when they continue its log', async () => {
    const [socket] = sockets.filter((s) => s.connected);
    const [first, second] = fixture.transactions;
    assert.deepEqual((await emit(CUP, 'update:transaction', { transactions: [first] })).body, { delivered: 1 });
    const refused = [
      ['the same again', { transactions: [first] }],
      ['a gap', { transactions: [{ ...second, number: second.number + 1 }] }],
      ['another base', { transactions: [{ ...second, basedOn: 'someone-else' }] }],
      ['another tournament', { transactions: [{ ...second, tournamentId: OTHER }] }],
      ['a change without kind', { transactions: [{ ...second, changes: [{}] }] }],
      ['no list', { transactions: [] }],
    ];
    for (const [what, payload] of refused) assert.equal((await emit(CUP, 'update:transaction', payload)).status, 400, what);
    assert.deepEqual((await emit(CUP, 'update:transaction', { transactions: [second] })).body, { delivered: 1 });
    await until(() => socket.received.length === 2, 'two transaction updates');
    assert.deepEqual(socket.received, [['update:transaction', { transactions: [first] }], ['update:transaction', { transactions: [second] }]]);
  });

  it('passes states and ticks on, and moves the displays to another tournament', async () => {
    const [socket] = sockets.filter((s) => s.connected);
    socket.received.length = 0;
    assert.equal((await emit(CUP, 'update:state', { screenId: 3 })).status, 400);
    assert.equal((await emit(CUP, 'update:tournament', { tournamentId: OTHER })).status, 409, 'no dump of the other yet');
    assert.equal((await emit(CUP, 'connect', {})).status, 400);
    await emit(CUP, 'update:state', state);
    await emit(CUP, 'displays:tick', { at: 1 });
    await admin('PUT', `/tournaments/${OTHER}/export`, fixture.otherDump);
    assert.deepEqual((await emit(CUP, 'update:tournament', { tournamentId: OTHER })).body, { delivered: 1 });
    assert.deepEqual((await emit(CUP, 'displays:tick', {})).body, { delivered: 0 });
    assert.deepEqual((await emit(OTHER, 'displays:tick', { at: 2 })).body, { delivered: 1 });
    await until(() => socket.received.length === 4, 'four events');
    assert.deepEqual(socket.received.map(([event]) => event), ['update:state', 'displays:tick', 'update:tournament', 'displays:tick']);
    assert.equal((await admin('GET', '/connections')).body[0].tournamentId, OTHER);
  });

  it('counts what displays send, keeps the helpers from web pages and keeps the dumps over a restart', async () => {
    const [socket] = sockets.filter((s) => s.connected);
    assert.deepEqual((await admin('GET', '/received')).body, { total: 0, byEvent: {} });
    socket.emit('hello', {});
    let received;
    for (let tries = 0; tries < 100 && (received = (await admin('GET', '/received')).body).total === 0; tries += 1) await pause(20);
    assert.deepEqual(received, { total: 1, byEvent: { hello: 1 } });
    const fromPage = await requestJson('GET', `${standIn.urls.presentationLocalAdmin}/connections`, undefined, { Origin: 'http://localhost:4200' });
    assert.equal(fromPage.status, 403);

    await standIn.restart();
    assert.deepEqual((await commander(`${CUP}/export`)).body, { ...fixture.dump, displayState: state });
    // The log moved on with the transactions sent, so they are refused after the restart too.
    assert.equal((await emit(CUP, 'update:transaction', { transactions: [fixture.transactions[1]] })).status, 400);
  });
});
