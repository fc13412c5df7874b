import { firstValueFrom, take, toArray } from 'rxjs';
import type { Socket } from 'socket.io-client';
import { describe, expect, it } from 'vitest';

import type { ConnectSocket } from '../../data/sync/socket-connect';
import { remoteSettings } from './remote-data-sources';
import { SocketIoAdapter } from './socket-io-adapter';

type Listener = (payload?: unknown) => void;

/** A socket whose server is the test: it raises the events the service would push. */
function fakeConnect() {
  const opened: { url: string; options: unknown; listeners: Map<string, Listener>; closed: boolean }[] = [];
  const connect = ((url, options) => {
    const entry = { url, options, listeners: new Map<string, Listener>(), closed: false };
    opened.push(entry);
    return {
      on: (event: string, listener: Listener) => entry.listeners.set(event, listener),
      disconnect: () => (entry.closed = true),
    } as unknown as Socket;
  }) as ConnectSocket;
  const raise = (event: string, payload?: unknown) => opened.at(-1)!.listeners.get(event)!(payload);
  return { connect, opened, raise };
}

/** Answers each GET by its path; records what was asked. */
function fakeFetch(answers: Record<string, { status: number; body?: unknown }>) {
  const asked: { url: string; credentials: RequestCredentials | undefined }[] = [];
  const fetch = (async (input: string, init?: RequestInit) => {
    asked.push({ url: input, credentials: init?.credentials });
    const path = Object.keys(answers).find((key) => input.endsWith(key));
    const answer = path ? answers[path] : { status: 404 };
    return new Response(JSON.stringify(answer.body ?? {}), { status: answer.status });
  }) as typeof globalThis.fetch;
  return { fetch, asked };
}

const settings = { url: 'http://presenter.test/presentation', backendUrl: 'http://presenter.test/commander' };
const STATE = { screenId: 'lobby', themeId: 'light', displayWidgetControlValues: {} };
const CONFIG = { displayConfig: { screens: [], themes: [] }, generalConfig: { resultPageUrl: '' }, state: STATE };
const settle = () => new Promise((resolve) => setTimeout(resolve, 0));

function adapterWith(answers: Record<string, { status: number; body?: unknown }>) {
  const socket = fakeConnect();
  const http = fakeFetch(answers);
  const adapter = new SocketIoAdapter(settings, socket.connect, http.fetch);
  return { adapter, socket, http };
}

describe('SocketIoAdapter', () => {
  it('opens the namespace with the display and tournament as query, WebSocket only, reconnecting without end', () => {
    const { adapter, socket } = adapterWith({});
    adapter.registerDisplay('disp0001', STATE, 'T1');
    expect(socket.opened[0].url).toBe('http://presenter.test/presentation');
    expect(socket.opened[0].options).toEqual({
      path: '/socket.io',
      query: { id: 'disp0001', tournamentId: 'T1' },
      transports: ['websocket'],
      reconnection: true,
      reconnectionDelay: 1000,
      reconnectionDelayMax: 5000,
      reconnectionAttempts: Infinity,
    });
  });

  it('reads configuration and export without credentials on every connection, the export applying its state', async () => {
    const { adapter, socket, http } = adapterWith({
      '/tournaments/T1/displays/config': { status: 200, body: CONFIG },
      '/tournaments/T1/export': { status: 200, body: { tournamentId: 'T1', transactionNumber: 3, displayState: STATE } },
    });
    const dumps = firstValueFrom(adapter.onFullTournamentUpdate.pipe(take(2), toArray()));
    const states = firstValueFrom(adapter.onStateUpdate.pipe(take(2), toArray()));
    const configs = firstValueFrom(adapter.onMainConfigUpdate.pipe(take(2), toArray()));
    adapter.registerDisplay('disp0001', undefined, 'T1');
    socket.raise('connect');
    socket.raise('connect');
    expect(await dumps).toEqual([{ tournamentId: 'T1', transactionNumber: 3 }, { tournamentId: 'T1', transactionNumber: 3 }]);
    expect(await states).toEqual([STATE, STATE]);
    expect(await configs).toEqual([CONFIG, CONFIG]);
    expect(http.asked.map((entry) => entry.credentials)).toEqual(['omit', 'omit', 'omit', 'omit']);
  });

  it('a failed configuration read does not stop the export', async () => {
    const { adapter, socket } = adapterWith({
      '/tournaments/T1/displays/config': { status: 500 },
      '/tournaments/T1/export': { status: 200, body: { tournamentId: 'T1' } },
    });
    const configs: unknown[] = [];
    adapter.onMainConfigUpdate.subscribe((config) => configs.push(config));
    const dump = firstValueFrom(adapter.onFullTournamentUpdate);
    adapter.registerDisplay('disp0001', undefined, 'T1');
    socket.raise('connect');
    expect(await dump).toEqual({ tournamentId: 'T1' });
    expect(configs).toEqual([]);
  });

  it('follows the tournament of update:tournament, also after a reconnection', async () => {
    const { adapter, socket, http } = adapterWith({
      '/tournaments/T2/export': { status: 200, body: { tournamentId: 'T2' } },
      '/tournaments/T2/displays/config': { status: 200, body: CONFIG },
    });
    adapter.registerDisplay('disp0001', undefined, 'T1');
    socket.raise('update:tournament', { tournamentId: 'T2' });
    socket.raise('connect');
    await settle();
    expect(http.asked.map((entry) => entry.url)).toEqual([
      'http://presenter.test/commander/tournaments/T2/export',
      'http://presenter.test/commander/tournaments/T2/displays/config',
      'http://presenter.test/commander/tournaments/T2/export',
    ]);
  });

  it.each([
    { event: 'update:state', payload: { screenId: 1 } },
    { event: 'update:state', payload: 'lobby' },
    { event: 'update:transaction', payload: { transactions: 'all' } },
    { event: 'update:transaction', payload: { transactions: [1] } },
    { event: 'update:tournament', payload: { tournamentId: '' } },
  ])('refuses $event with $payload and emits nothing', async ({ event, payload }) => {
    const { adapter, socket, http } = adapterWith({});
    const seen: unknown[] = [];
    adapter.onStateUpdate.subscribe((value) => seen.push(value));
    adapter.onTransactionUpdate.subscribe((value) => seen.push(value));
    adapter.registerDisplay('disp0001', undefined, 'T1');
    socket.raise(event, payload);
    await settle();
    expect(seen).toEqual([]);
    expect(http.asked).toEqual([]);
  });

  it('hands on states and transaction lists, and closes the socket on unregistering', async () => {
    const { adapter, socket } = adapterWith({});
    const seen: unknown[] = [];
    adapter.onStateUpdate.subscribe((value) => seen.push(value));
    adapter.onTransactionUpdate.subscribe((value) => seen.push(value));
    adapter.registerDisplay('disp0001', undefined, 'T1');
    socket.raise('update:state', STATE);
    socket.raise('update:transaction', { transactions: [{ number: 4 }] });
    adapter.unregisterDisplay();
    expect(seen).toEqual([STATE, [{ number: 4 }]]);
    expect(socket.opened[0].closed).toBe(true);
  });

  it('supports no editor and no partial reads', () => {
    const { adapter } = adapterWith({});
    expect(() => adapter.registerEditor()).toThrow('Editors are not supported by this adapter');
    expect(() => adapter.requestTransactionsSince()).toThrow('Method not implemented.');
  });
});

describe('remoteSettings', () => {
  const urls = { production: 'https://prod.test', staging: 'https://stage.test/', local: 'http://127.0.0.1:9003' };
  it.each([
    { key: 'tvx', expected: { url: 'https://prod.test/presentation', backendUrl: 'https://prod.test/commander' } },
    { key: 'tvx-stage', expected: { url: 'https://stage.test/presentation', backendUrl: 'https://stage.test/commander' } },
    { key: 'tvx-local', expected: { url: 'http://127.0.0.1:9003/presentation', backendUrl: 'http://127.0.0.1:9003/commander' } },
    { key: 'hall', expected: undefined },
    { key: 'constructor', expected: undefined },
    { key: null, expected: undefined },
  ])('$key', ({ key, expected }) => {
    expect(remoteSettings(key, urls)).toEqual(expected);
  });

  it('gives none without the addresses', () => {
    expect(remoteSettings('tvx', undefined)).toBeUndefined();
  });
});
