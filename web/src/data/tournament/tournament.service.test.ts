import { Dialog } from '@angular/cdk/dialog';
import { Component } from '@angular/core';
import { TestBed } from '@angular/core/testing';
import { provideRouter, Router } from '@angular/router';

import { loadEngine } from '../../engine/engine-module-loader';
import { ENGINE_LOAD_TIMEOUT_MS } from '../../engine/testing/engine-load-timeout';
import type { Transaction } from '../../engine/records/transaction';
import { provideDialogDefaults } from '../../ui-kit/dialogs/provide-dialog-defaults';
import { provideEnglishTranslations } from '../../ui-kit/testing/english-translations';
import { UnknownPlayersService } from '../players/unknown-players.service';
import { SyncService } from '../sync/sync.service';
import { provideDataForTests, silenceConsole, useFakeClock } from '../testing/data-test-providers';
import { continuedLog, settleEngine, tournamentLog } from '../testing/tournament-logs';
import type { StoredTransaction } from '../tournament-store/stored-transaction';
import { TournamentDbService } from '../tournament-store/tournament-db.service';
import { NOT_INITIALIZED, STORE_QUIET_MS, TournamentService } from './tournament.service';

const CUP = 'qor:OpenCup0000001';
const OTHER = 'qor:OtherCup000001';

@Component({ template: '' })
class EmptyPage {}

let service: TournamentService;
let store: TournamentDbService;
let sent: Transaction[][];

const storedNumbers = async (id = CUP) => (await store.getTransactions(id)).map((row) => row.number);
const engineNumber = () => service.persistence.getCurrentTransactionNumber();

async function rename(name: string): Promise<void> {
  await service.manager.updateTournament({ name });
  await settleEngine();
}

beforeAll(() => loadEngine(), ENGINE_LOAD_TIMEOUT_MS);

beforeEach(() => {
  useFakeClock();
  silenceConsole();
  localStorage.setItem('qorsync_machine_id', 'machineAAAAAAAAAAAAAA');
  sent = [];
  TestBed.configureTestingModule({
    providers: [
      ...provideDataForTests(),
      provideDialogDefaults(),
      provideEnglishTranslations(),
      provideRouter([{ path: '**', component: EmptyPage }]),
      { provide: SyncService, useValue: { emitNewTransactions: async (_id: string, rows: Transaction[]) => void sent.push(rows) } },
      { provide: UnknownPlayersService, useValue: { saveUnknownPlayersFromTournament: async () => undefined } },
    ],
  });
  service = TestBed.inject(TournamentService);
  store = TestBed.inject(TournamentDbService);
});

afterEach(() => {
  service.destroy();
  TestBed.inject(Dialog).closeAll();
  TestBed.resetTestingModule();
  vi.useRealTimers();
  vi.restoreAllMocks();
});

describe('TournamentService members', () => {
  it('refuses every member while nothing is open', () => {
    for (const member of ['manager', 'persistence', 'reader', 'streams', 'statistics', 'navigate'] as const) {
      expect(() => service[member], member).toThrow(NOT_INITIALIZED);
    }
    expect(service.tournamentId).toBe('');
  });

  it.each([
    ['abc', 'qor:abc'],
    ['qor:x', 'qor:x'],
    ['VMR1', 'VMR1'],
  ])('opens a new tournament given %s as %s', async (given, opened) => {
    await service.newTournament({ id: given });
    expect(service.tournamentId).toBe(opened);
    expect(service.reader.tournamentById(opened)._id).toBe(opened);
  });
});

describe('autosave', () => {
  it('stores nothing for a tournament created and left, and transactions 0 and 1 at its first change', async () => {
    await service.newTournament({ id: CUP });
    service.enableAutosave();
    await settleEngine();
    expect(await storedNumbers()).toEqual([]);

    await rename('Spring Cup');
    await vi.waitFor(() => expect(sent.map((rows) => rows.map((row) => row.number))).toEqual([[0, 1]]));
    expect(await storedNumbers()).toEqual([0, 1]);
  });

  it('stores the transactions of a failed save first at the next change, with one dialog', async () => {
    await service.newTournament({ id: CUP });
    service.enableAutosave();
    await settleEngine();
    const save = vi.spyOn(store, 'saveTournament').mockRejectedValueOnce(new Error('disk full'));
    await rename('Spring Cup');
    await vi.waitFor(() => expect(service.unsavedTransactions.map((transaction) => transaction.number)).toEqual([0, 1]));
    await vi.waitFor(() => expect(document.querySelectorAll('qor-confirmation-dialog')).toHaveLength(1));

    await rename('Summer Cup');
    await vi.waitFor(() => expect(sent).toHaveLength(1));
    expect(save).toHaveBeenCalledTimes(2);
    expect(await storedNumbers()).toEqual([0, 1, 2]);
    expect(service.unsavedTransactions).toEqual([]);
  });

  it('leaves no gap when saves overlap and the first fails', async () => {
    await service.newTournament({ id: CUP });
    service.enableAutosave();
    await settleEngine();
    const original = store.saveTournament.bind(store);
    let failFirst: (error: Error) => void = () => undefined;
    vi.spyOn(store, 'saveTournament')
      .mockImplementationOnce(() => new Promise((_, reject) => (failFirst = reject)))
      .mockImplementation(original);
    await rename('Spring Cup');
    await rename('Summer Cup');
    failFirst(new Error('disk full'));
    await vi.waitFor(() => expect(sent).toHaveLength(1));

    expect(await storedNumbers()).toEqual([0, 1, 2]);
    expect(document.querySelectorAll('qor-confirmation-dialog')).toHaveLength(1);
  });
  it('stores a first change made within the creation\'s quiet time, and the last change when autosave stops', async () => {
    await service.newTournament({ id: CUP });
    service.enableAutosave();
    await rename('Spring Cup');
    await vi.waitFor(async () => expect(await storedNumbers()).toEqual([0, 1]));

    await service.manager.updateTournament({ name: 'Summer Cup' });
    service.disableAutosave();
    await vi.waitFor(async () => expect(await storedNumbers()).toEqual([0, 1, 2]));
  });

  it('keeps the tournament open when the echo of its own write comes while the next save is on its way', async () => {
    await service.newTournament({ id: CUP });
    service.enableAutosave();
    await settleEngine();
    const original = store.saveTournament.bind(store);
    const held: Array<() => Promise<unknown>> = [];
    vi.spyOn(store, 'saveTournament').mockImplementation(
      (...args) => new Promise((resolve, reject) => held.push(() => original(...args).then(resolve, reject))),
    );
    await service.manager.updateTournament({ name: 'Spring Cup' });
    await vi.advanceTimersByTimeAsync(150);
    await service.manager.updateTournament({ name: 'Summer Cup' });
    await vi.advanceTimersByTimeAsync(150);
    expect(held).toHaveLength(1);

    await held[0]();
    await vi.waitFor(() => expect(held).toHaveLength(2));
    await vi.advanceTimersByTimeAsync(STORE_QUIET_MS * 4);
    expect(service.tournamentId).toBe(CUP);

    await held[1]();
    expect(await storedNumbers()).toEqual([0, 1, 2]);
    expect(engineNumber()).toBe(2);
  });
});

describe('store updates', () => {
  async function openStored(count = 3): Promise<Transaction[]> {
    const log = await tournamentLog(CUP, count);
    await store.saveTournament(CUP, log);
    await service.loadTournament(CUP);
    await vi.advanceTimersByTimeAsync(STORE_QUIET_MS * 2);
    return log;
  }

  it('replays a transaction another writer stored, once, 50 ms after the write', async () => {
    const log = await openStored();
    const replays = vi.spyOn(service.persistence, 'replayTransactions');
    await store.saveTournament(CUP, await continuedLog(CUP, log, 1));
    await vi.advanceTimersByTimeAsync(STORE_QUIET_MS - 5);
    expect(engineNumber()).toBe(2);
    await vi.waitFor(() => expect(engineNumber()).toBe(3));
    await vi.advanceTimersByTimeAsync(STORE_QUIET_MS * 4);
    expect(replays).toHaveBeenCalledTimes(1);
  });

  it("ignores another tournament's write, also one inside the quiet time", async () => {
    const log = await openStored();
    const otherLog = await tournamentLog(OTHER, 2);
    const [otherNext, cupNext] = [await continuedLog(OTHER, otherLog, 1), await continuedLog(CUP, log, 1)];
    await store.saveTournament(OTHER, otherLog);
    await vi.advanceTimersByTimeAsync(STORE_QUIET_MS * 2);
    expect(engineNumber()).toBe(2);

    await store.saveTournament(CUP, cupNext);
    await vi.advanceTimersByTimeAsync(STORE_QUIET_MS - 20);
    await store.saveTournament(OTHER, otherNext);
    await vi.advanceTimersByTimeAsync(30);
    await vi.waitFor(() => expect(engineNumber()).toBe(3));
  });

  it('reloads when a synchronisation replaced the head', async () => {
    const log = await openStored();
    const [replacement] = await continuedLog(CUP, log.slice(0, 2), 1, 'Elsewhere');
    const destroyed: string[] = [];
    service.tournamentDestroyed$.subscribe((id) => destroyed.push(id));
    const stored = await store.getTransactions(CUP);
    await store.resolveConflicts(CUP, [replacement as StoredTransaction], [stored[2]]);
    await vi.advanceTimersByTimeAsync(STORE_QUIET_MS * 2);

    await vi.waitFor(() => expect(destroyed).toEqual([CUP]));
    await vi.waitFor(() => expect(decodeURIComponent(TestBed.inject(Router).url)).toBe(`/${CUP}`));
    await service.loadTournament(CUP);
    expect(service.reader.tournamentById(CUP).name).toBe('Elsewhere 0');
  });

  it('resets to a version: 0 to 6 reopen as 0 to 3', async () => {
    await openStored(7);
    await service.resetTournamentToVersion(3);
    expect(service.tournamentId).toBe('');
    await service.loadTournament(CUP);
    expect(engineNumber()).toBe(3);
    expect(await storedNumbers()).toEqual([0, 1, 2, 3]);
  });
});
