import { HttpTestingController } from '@angular/common/http/testing';
import { TestBed } from '@angular/core/testing';
import { firstValueFrom, type Observable } from 'rxjs';

import { loadEngine } from '../../engine/engine-module-loader';
import { ENGINE_LOAD_TIMEOUT_MS } from '../../engine/testing/engine-load-timeout';
import { OnlineStateService } from '../clock/online-state.service';
import { provideDataForTests, TEST_BACKEND_URL } from '../testing/data-test-providers';
import { chain, internalIdOf, meta, nextRequest, remoteRow, transaction } from '../testing/sync-fixtures';
import { TournamentDbService } from '../tournament-store/tournament-db.service';
import { FullSyncService } from './full-sync.service';
import { QorLocalConflictError } from './qor-local-conflict-error';
import { SyncState } from './sync-state';

const SYNC = `${TEST_BACKEND_URL}/table_soccer/tournaments/sync`;
const LIST = `${SYNC}/tournament-list`;
const compareUrl = (id: string) => `${SYNC}/tournament/${id}`;
const missingUrl = (id: string) => `${compareUrl(id)}/missing`;
const NETWORK_DOWN = new ProgressEvent('error');

let store: TournamentDbService;
let fullSync: FullSyncService;
let state: SyncState;
let backend: HttpTestingController;

/** A tournament with a meta row and the first `count` transactions of its chain. */
async function tournament(id: string, count = 2) {
  const rows = await store.saveTournament(id, chain(id, count));
  await store.saveTournamentMeta(meta(id), count - 1, internalIdOf(id, count - 1));
  return rows;
}

const current = <T>(value: Observable<T>) => firstValueFrom(value);

/** Answers the comparison of the tournament: nothing new, nothing missing. */
async function inStep(id: string) {
  (await nextRequest(backend, compareUrl(id))).flush({ newTransactions: [], missingTransactions: [] });
}

beforeAll(() => loadEngine(), ENGINE_LOAD_TIMEOUT_MS);

beforeEach(() => {
  vi.spyOn(console, 'log').mockImplementation(() => undefined);
  vi.spyOn(console, 'warn').mockImplementation(() => undefined);
  vi.spyOn(console, 'error').mockImplementation(() => undefined);
  localStorage.setItem('qorsync_machine_id', 'thisMachineAAAAAAAAAA');
  TestBed.configureTestingModule({ providers: provideDataForTests() });
  store = TestBed.inject(TournamentDbService);
  fullSync = TestBed.inject(FullSyncService);
  state = TestBed.inject(SyncState);
  backend = TestBed.inject(HttpTestingController);
});

afterEach(() => {
  backend.verify();
  TestBed.resetTestingModule();
  localStorage.clear();
  vi.restoreAllMocks();
});

describe('FullSyncService', () => {
  it('lists the tournaments with a meta row and a live row in locale order, counting deleted rows too', async () => {
    await tournament('qor:Beta', 1);
    await tournament('qor:alpha', 3);
    await tournament('qor:Charlie', 2);
    // Deleted: its meta row is still there.
    await tournament('qor:deleted', 2);
    await store.deleteAllTransactions('qor:deleted');
    // No meta row yet.
    await store.saveTournament('qor:noMeta', chain('qor:noMeta', 1));
    // Transaction 2 of alpha was dropped and replaced.
    const [, , dropped] = await store.getTransactions('qor:alpha');
    await store.markTransactionsAsDeleted([dropped]);
    await store.saveTournament('qor:alpha', [transaction('qor:alpha', 2, 'b')]);

    const pass = fullSync.performSync();
    const list = await nextRequest(backend, LIST);
    expect(list.request.headers.get('auth')).toBe('true');
    expect(list.request.body).toEqual([
      `${transaction('qor:alpha', 2, 'b')._id}:4`,
      `${transaction('qor:Beta', 0)._id}:1`,
      `${transaction('qor:Charlie', 1)._id}:2`,
    ]);
    list.flush([]);
    await pass;
    expect(await current(state.lastFullSync)).not.toBeNull();
    expect(await current(state.isSyncing)).toBe(false);
  });

  it('names every row by its position, live ones first, for 0, 1, 2 and a deleted 2', async () => {
    const [, , dropped] = await tournament('qor:Cup', 3);
    await store.markTransactionsAsDeleted([dropped]);
    await store.saveTournament('qor:Cup', [transaction('qor:Cup', 2, 'b')]);
    const [first, second, replacement, deleted] = await store.getTransactions('qor:Cup', { includeDeleted: true });
    expect(deleted.internalId).toBe(dropped.internalId);

    const synced = fullSync.syncTournament('qor:Cup');
    const compare = await nextRequest(backend, compareUrl('qor:Cup'));
    expect(compare.request.headers.get('auth')).toBe('true');
    expect(compare.request.body).toEqual([
      { id: first.internalId, rev: first._rev, basedOn: null, deleted: 0, number: 0 },
      { id: second.internalId, rev: second._rev, basedOn: first.internalId, deleted: 0, number: 1 },
      { id: replacement.internalId, rev: replacement._rev, basedOn: second.internalId, deleted: 0, number: 2 },
      { id: deleted.internalId, rev: deleted._rev, basedOn: second.internalId, deleted: 1, number: 3 },
    ]);
    compare.flush({ newTransactions: [], missingTransactions: [] });
    await synced;
  });

  it('stores what the service has, uploads what it lacks, and drops rows of other tournaments', async () => {
    const [first, second] = await tournament('qor:Cup', 2);
    const next = remoteRow(transaction('qor:Cup', 2));
    const synced = fullSync.syncTournament('qor:Cup');
    (await nextRequest(backend, compareUrl('qor:Cup'))).flush({
      newTransactions: [next, remoteRow(transaction('qor:Other', 0))],
      missingTransactions: [second.internalId],
    });
    const upload = await nextRequest(backend, missingUrl('qor:Cup'));
    expect(upload.request.body).toEqual({ machineId: 'thisMachineAAAAAAAAAA', transactions: [second] });
    upload.flush({ stored: 1 });
    await synced;
    expect(await store.getTransactions('qor:Cup')).toEqual([first, second, next]);
    expect(await store.getTransactions('qor:Other')).toEqual([]);
  });

  it('stores nothing of a reply that is malformed', async () => {
    await tournament('qor:Cup', 1);
    const before = await store.getTransactions('qor:Cup', { includeDeleted: true });
    const synced = fullSync.syncTournament('qor:Cup');
    const broken = { ...remoteRow(transaction('qor:Cup', 1)), sync: { deleted: false } };
    (await nextRequest(backend, compareUrl('qor:Cup'))).flush({
      newTransactions: [remoteRow(transaction('qor:Cup', 2)), broken],
      missingTransactions: [],
    });
    await expect(synced).rejects.toThrow('The comparison reply has a transaction 1 that has no sync record');
    expect(await store.getTransactions('qor:Cup', { includeDeleted: true })).toEqual(before);
  });

  it('uploads nothing of a log that forks and fails with QorLocalConflictError, losing no row', async () => {
    const [, mine] = await tournament('qor:Cup', 2);
    const theirs = remoteRow(transaction('qor:Cup', 1, 'b'));
    const synced = fullSync.syncTournament('qor:Cup');
    (await nextRequest(backend, compareUrl('qor:Cup'))).flush({
      newTransactions: [theirs],
      missingTransactions: [mine.internalId],
    });
    await expect(synced).rejects.toBeInstanceOf(QorLocalConflictError);
    await expect(synced).rejects.toThrow('Conflict detected, skipping tournament');
    backend.expectNone(missingUrl('qor:Cup'));
    expect((await store.getTransactions('qor:Cup')).map((row) => row.internalId)).toEqual([
      internalIdOf('qor:Cup', 0),
      mine.internalId,
      theirs.internalId,
    ]);
    expect(await current(state.isSyncing)).toBe(false);
  });

  it.each([
    [11, true],
    [10, false],
  ])('marks a pass of %i tournaments as the initial synchronisation: %s', async (count, initial) => {
    const ids = Array.from({ length: count }, (_, index) => `qor:T${String(index).padStart(2, '0')}`);
    const pass = fullSync.performSync();
    (await nextRequest(backend, LIST)).flush(ids);
    for (const [index, id] of ids.entries()) {
      const compare = await nextRequest(backend, compareUrl(id));
      expect(await current(state.initialSyncRunning)).toBe(initial);
      expect([await current(state.fullSyncProgress), await current(state.fullSyncProgressMax)]).toEqual([index + 1, count]);
      compare.flush({ newTransactions: [], missingTransactions: [] });
    }
    await pass;
    expect(await current(state.initialSyncRunning)).toBe(false);
    expect(await current(state.lastFullSync)).not.toBeNull();
  });

  it('skips a tournament answered 500 and one whose upload is answered 409, and synchronises the next', async () => {
    await tournament('qor:A');
    const [, lacking] = await tournament('qor:B');
    const pass = fullSync.performSync();
    (await nextRequest(backend, LIST)).flush(['qor:A', 'qor:B', 'qor:C']);
    (await nextRequest(backend, compareUrl('qor:A'))).flush({ message: 'broken' }, { status: 500, statusText: 'Error' });
    (await nextRequest(backend, compareUrl('qor:B'))).flush({ newTransactions: [], missingTransactions: [lacking.internalId] });
    (await nextRequest(backend, missingUrl('qor:B'))).flush({ message: 'Conflict' }, { status: 409, statusText: 'Conflict' });
    const fromService = chain('qor:C', 2).map((tx) => remoteRow(tx));
    (await nextRequest(backend, compareUrl('qor:C'))).flush({ newTransactions: fromService, missingTransactions: [] });
    await pass;
    expect(await store.getTransactions('qor:C')).toEqual(fromService);
    expect(console.error).toHaveBeenCalledWith(expect.stringContaining('Error syncing tournament'));
    expect(console.warn).toHaveBeenCalledWith(expect.stringContaining('Conflict detected, trying to resolve'));
    expect(await current(state.lastFullSync)).toBeNull();
    expect(await current(state.isSyncing)).toBe(false);
  });

  it('ends the pass at a failure without an answer', async () => {
    const pass = fullSync.performSync();
    (await nextRequest(backend, LIST)).flush(['qor:A', 'qor:B']);
    (await nextRequest(backend, compareUrl('qor:A'))).error(NETWORK_DOWN);
    await pass;
    backend.expectNone(compareUrl('qor:B'));
    expect(console.error).toHaveBeenCalledWith(expect.stringContaining('Initial sync failed'));
    expect(await current(state.lastFullSync)).toBeNull();
    expect(await current(state.isSyncing)).toBe(false);
  });

  it('runs one more pass after the running one for any number of requests made meanwhile', async () => {
    const first = fullSync.performSync();
    const list = await nextRequest(backend, LIST);
    const second = fullSync.performSync();
    const third = fullSync.performSync();
    list.flush([]);
    (await nextRequest(backend, LIST)).flush([]);
    await Promise.all([first, second, third]);
    backend.expectNone(LIST);
  });

  it('passes at every connection and at requests while online, and synchronises single tournaments on request', async () => {
    backend.match(`${TEST_BACKEND_URL}/time-sync`);
    fullSync.start();
    const online = TestBed.inject(OnlineStateService);
    state.requestFullSync();
    state.requestFullTournamentSync('qor:Cup');
    await inStep('qor:Cup');
    backend.expectNone(LIST);

    online.setOnline();
    (await nextRequest(backend, LIST)).flush([]);
    await vi.waitFor(async () => expect(await current(state.isSyncing)).toBe(false));
    state.requestFullSync();
    (await nextRequest(backend, LIST)).flush([]);
    await vi.waitFor(async () => expect(await current(state.isSyncing)).toBe(false));
    backend.match(`${TEST_BACKEND_URL}/time-sync`);
  });
});
