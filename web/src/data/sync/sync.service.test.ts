import { HttpTestingController } from '@angular/common/http/testing';
import { TestBed } from '@angular/core/testing';
import { firstValueFrom, Subject } from 'rxjs';

import { loadEngine } from '../../engine/engine-module-loader';
import { ENGINE_LOAD_TIMEOUT_MS } from '../../engine/testing/engine-load-timeout';
import { CognitoService } from '../../identity/cognito.service';
import { OnlineStateService } from '../clock/online-state.service';
import type { TransactionUpdateMessage } from '../cloud/sync-wire-records';
import { TabMasterElectionService } from '../tabs/tab-master-election.service';
import { provideDataForTests, TEST_BACKEND_URL, useFakeClock } from '../testing/data-test-providers';
import { FakeSocketFactory } from '../testing/fake-socket';
import { chain, nextRequest, remoteRow, transaction } from '../testing/sync-fixtures';
import type { StoredTransaction } from '../tournament-store/stored-transaction';
import { TournamentDbService } from '../tournament-store/tournament-db.service';
import { SOCKET_IO_CONNECT } from './socket-connect';
import type { SyncIdentity } from './sync-identity';
import { SyncState } from './sync-state';
import { SyncService, UPDATE_EVENT } from './sync.service';

const CUP = 'qor:Cup';
const OWN_MACHINE = 'thisMachineAAAAAAAAAA';
const LIST = `${TEST_BACKEND_URL}/table_soccer/tournaments/sync/tournament-list`;
const compareUrl = (id: string) => `${TEST_BACKEND_URL}/table_soccer/tournaments/sync/tournament/${id}`;

let sockets: FakeSocketFactory;
let identities: Subject<SyncIdentity | undefined>;
let token: () => Promise<string>;
let mainTab: boolean;
let store: TournamentDbService;
let state: SyncState;
let service: SyncService;
let backend: HttpTestingController;
let reloads: string[];

/** The server takes the connection; the full pass that follows finds everything in step. */
async function accept() {
  sockets.socket.accept();
  (await nextRequest(backend, LIST)).flush([]);
  await vi.waitFor(async () => expect(await firstValueFrom(state.isSyncing)).toBe(false));
}

/** Signs the user in and lets the server take the connection. */
async function connect(identity: SyncIdentity = { userId: 'user-1' }) {
  identities.next(identity);
  await vi.advanceTimersByTimeAsync(0);
  await accept();
}

function update(transactions: StoredTransaction[], changes: Partial<TransactionUpdateMessage> = {}) {
  return { machineId: 'otherMachineAAAAAAAAA', sport: 'table_soccer', tournamentId: CUP, transactions, ...changes };
}

/** Answers the full synchronisation of the tournament: nothing new, nothing missing. */
async function inStep(id = CUP) {
  (await nextRequest(backend, compareUrl(id))).flush({ newTransactions: [], missingTransactions: [] });
}

beforeAll(() => loadEngine(), ENGINE_LOAD_TIMEOUT_MS);

beforeEach(async () => {
  useFakeClock();
  for (const method of ['log', 'warn', 'error'] as const) vi.spyOn(console, method).mockImplementation(() => undefined);
  localStorage.setItem('qorsync_machine_id', OWN_MACHINE);
  sockets = new FakeSocketFactory();
  identities = new Subject();
  token = async () => 'access-token';
  mainTab = true;
  TestBed.configureTestingModule({
    providers: [
      ...provideDataForTests(),
      { provide: SOCKET_IO_CONNECT, useValue: sockets.connect },
      { provide: CognitoService, useValue: { getAccessToken: () => token() } },
      { provide: TabMasterElectionService, useValue: { isMainTab: async () => mainTab } },
    ],
  });
  store = TestBed.inject(TournamentDbService);
  state = TestBed.inject(SyncState);
  service = TestBed.inject(SyncService);
  backend = TestBed.inject(HttpTestingController);
  reloads = [];
  state.tournamentReload$.subscribe((id) => reloads.push(id));
  service.start(identities);
  await store.saveTournament(CUP, chain(CUP, 2));
});

afterEach(() => {
  try {
    // The clock measurements of each connection.
    backend.match(`${TEST_BACKEND_URL}/time-sync`);
    backend.verify();
  } finally {
    TestBed.resetTestingModule();
    localStorage.clear();
    vi.useRealTimers();
    vi.restoreAllMocks();
  }
});

describe('SyncService', () => {
  describe('connection', () => {
    it('connects to "<backend>/sync" with the token at every attempt, and the connection sets the online state', async () => {
      const online: boolean[] = [];
      TestBed.inject(OnlineStateService).isOnline.subscribe((value) => online.push(value));
      await connect();
      const socket = sockets.socket;
      expect(socket.url).toBe(`${TEST_BACKEND_URL}/sync`);
      socket.drop();
      token = async () => 'renewed-token';
      socket.connect();
      await vi.advanceTimersByTimeAsync(0);
      expect(socket.handshakes).toEqual([{ token: 'access-token' }, { token: 'renewed-token' }]);
      expect(online).toEqual([false, true, false]);
    });

    it('sends the id acted for while an administrator acts for another user, and no token when it has none', async () => {
      token = () => Promise.reject(new Error('Not logged in'));
      await connect({ userId: 'member-7', userIdOverride: 'member-7' });
      expect(sockets.socket.handshakes).toEqual([{ userIdOverride: 'member-7' }]);
      expect(console.warn).toHaveBeenCalledWith(expect.stringContaining('Could not get token:'));
    });

    it('keeps the socket for the same user again, reopens it for another, and closes it at sign-out', async () => {
      await connect();
      const socket = sockets.socket;
      const sending = service.emitNewTransactions(CUP, []);
      identities.next({ userId: 'user-1' });
      socket.emits[0].answer({ stored: 0 });
      await sending;
      expect(await firstValueFrom(state.lastFastSync)).not.toBeNull();
      expect(socket.handshakes).toHaveLength(1);

      identities.next({ userId: 'user-1', userIdOverride: 'user-2' });
      await vi.advanceTimersByTimeAsync(0);
      expect(socket.handshakes).toHaveLength(2);
      await accept();
      identities.next(undefined);
      expect(socket.connected).toBe(false);
      expect(socket.active).toBe(false);
      expect(console.log).toHaveBeenCalledWith(expect.stringContaining('close()'));
    });

    it('logs a failed first attempt and handles messages once a later one succeeds', async () => {
      identities.next({ userId: 'user-1' });
      await vi.advanceTimersByTimeAsync(0);
      sockets.socket.unreachable();
      await vi.advanceTimersByTimeAsync(0);
      expect(console.error).toHaveBeenCalledWith(expect.stringContaining('Error initializing sync after user change'));
      await accept();
      const next = remoteRow(transaction(CUP, 2));
      sockets.socket.push(UPDATE_EVENT, update([next]));
      await vi.waitFor(async () => expect(await store.getTransactions(CUP)).toHaveLength(3));
    });
  });

  describe('acknowledgements', () => {
    it.each([
      { ack: { stored: 2 }, fullSync: false, reload: false },
      { ack: { message: 'Sync failed', error: { message: 'QOR-WRONG-USER' } }, fullSync: true, reload: false },
      { ack: { message: 'Sync failed', error: { message: 'Access denied' } }, fullSync: true, reload: false },
      {
        ack: { message: 'Sync failed', error: { message: 'Conflict: two live transactions have number 3' } },
        fullSync: true,
        reload: true,
      },
      { ack: undefined, fullSync: true, reload: false },
    ])('$ack: fully synchronised $fullSync, reloaded $reload', async ({ ack, fullSync, reload }) => {
      await connect();
      const rows = await store.getTransactions(CUP);
      const sending = service.emitNewTransactions(CUP, rows);
      const [sent] = sockets.socket.emits;
      expect(sent.event).toBe(UPDATE_EVENT);
      expect(sent.payload).toEqual({ machineId: OWN_MACHINE, sport: 'table_soccer', tournamentId: CUP, transactions: rows });
      expect(await firstValueFrom(state.isSyncing)).toBe(true);
      if (ack === undefined) await vi.advanceTimersByTimeAsync(30_000);
      else sent.answer(ack);
      if (fullSync) await inStep();
      await sending;
      expect(reloads).toEqual(reload ? [CUP] : []);
      expect(await firstValueFrom(state.lastFastSync)).toBe(fullSync ? null : Date.now());
      expect(await firstValueFrom(state.isSyncing)).toBe(false);
    });

    it('leaves a tournament whose acknowledgement was lost offline to the pass at the next connection', async () => {
      await connect();
      const sending = service.emitNewTransactions(CUP, await store.getTransactions(CUP));
      sockets.socket.drop();
      await sending;
      backend.expectNone(compareUrl(CUP));
      expect(await firstValueFrom(state.isSyncing)).toBe(false);
    });

    it('sends nothing while nobody is signed in', async () => {
      await service.emitNewTransactions(CUP, await store.getTransactions(CUP));
      expect(sockets.socket.emits).toEqual([]);
    });
  });

  describe('received transactions', () => {
    const foreign = remoteRow(transaction('qor:Other', 0));
    it.each([
      { what: 'from this machine', message: update([remoteRow(transaction(CUP, 2))], { machineId: OWN_MACHINE }) },
      { what: 'while not the main tab', message: update([remoteRow(transaction(CUP, 2))]), notMain: true },
      { what: 'of another sport', message: update([remoteRow(transaction(CUP, 2))], { sport: 'petanque' }) },
      { what: 'that is malformed', message: update([{ ...remoteRow(transaction(CUP, 2)), _rev: 'one' }]) },
      { what: 'of rows held already', message: 'held' as const },
      { what: 'of another tournament only', message: update([foreign]) },
    ])('change nothing when $what', async ({ message, notMain }) => {
      mainTab = !notMain;
      const before = await store.getTransactions(CUP, { includeDeleted: true });
      await service.receiveUpdate(message === 'held' ? update(before) : message);
      expect(await store.getTransactions(CUP, { includeDeleted: true })).toEqual(before);
      expect(await store.getTransactions('qor:Other')).toEqual([]);
      backend.expectNone(() => true);
      expect(reloads).toEqual([]);
    });

    it('are stored unchanged when they continue the chain, beside rows held already and without foreign ones', async () => {
      const held = await store.getTransactions(CUP);
      const next = [remoteRow(transaction(CUP, 3)), remoteRow(transaction(CUP, 2))];
      await service.receiveUpdate(update([held[1], foreign, ...next]));
      expect(await store.getTransactions(CUP)).toEqual([...held, next[1], next[0]]);
      expect(await store.getTransactions('qor:Other')).toEqual([]);
    });

    it('of a tournament without local history ask for its full synchronisation, without reload', async () => {
      await service.receiveUpdate(update([remoteRow(transaction('qor:New', 3))], { tournamentId: 'qor:New' }));
      await inStep('qor:New');
      expect(reloads).toEqual([]);
    });

    it('that break the chain synchronise the tournament in full and reload it', async () => {
      const before = await store.getTransactions(CUP);
      const receiving = service.receiveUpdate(update([remoteRow(transaction(CUP, 3))]));
      await inStep();
      await receiving;
      expect(reloads).toEqual([CUP]);
      expect(await store.getTransactions(CUP)).toEqual(before);
    });
  });
});
