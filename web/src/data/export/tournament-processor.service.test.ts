import { Component } from '@angular/core';
import { TestBed } from '@angular/core/testing';
import { provideRouter } from '@angular/router';

import { loadEngine } from '../../engine/engine-module-loader';
import { ENGINE_LOAD_TIMEOUT_MS } from '../../engine/testing/engine-load-timeout';
import { UnknownPlayersService } from '../players/unknown-players.service';
import { SyncService } from '../sync/sync.service';
import { provideDataForTests, silenceConsole, useFakeClock } from '../testing/data-test-providers';
import { continuedLog, tournamentLog } from '../testing/tournament-logs';
import { TournamentDbService } from '../tournament-store/tournament-db.service';
import { type LoadedTournament, TournamentLoaderService } from '../tournament/tournament-loader.service';
import { PROCESSOR_QUIET_MS, TournamentProcessorService } from './tournament-processor.service';

const CUP = 'qor:ProcessedCup001';

@Component({ template: '' })
class EmptyPage {}

let processor: TournamentProcessorService;
let store: TournamentDbService;

beforeAll(() => loadEngine(), ENGINE_LOAD_TIMEOUT_MS);

beforeEach(() => {
  useFakeClock();
  silenceConsole();
  localStorage.setItem('qorsync_machine_id', 'machineAAAAAAAAAAAAAA');
  TestBed.configureTestingModule({
    providers: [
      ...provideDataForTests(),
      provideRouter([{ path: '**', component: EmptyPage }]),
      { provide: SyncService, useValue: { emitNewTransactions: async () => undefined } },
      { provide: UnknownPlayersService, useValue: {} },
    ],
  });
  processor = TestBed.inject(TournamentProcessorService);
  store = TestBed.inject(TournamentDbService);
});

afterEach(() => {
  TestBed.resetTestingModule();
  vi.useRealTimers();
  vi.restoreAllMocks();
});

const quiet = () => vi.advanceTimersByTimeAsync(PROCESSOR_QUIET_MS * 3);

describe('TournamentProcessorService', () => {
  it('recomputes a tournament once for three writes within 100 ms', async () => {
    const log = await tournamentLog(CUP, 3);
    const runs = vi.spyOn(processor, 'processTournamentUpdate');
    for (const transaction of log) {
      await store.saveTournament(CUP, [transaction]);
      await vi.advanceTimersByTimeAsync(20);
    }
    await vi.waitFor(async () => expect((await store.getTournamentMeta(CUP))?.lastTransactionNumber).toBe(2));
    await quiet();
    expect(runs).toHaveBeenCalledTimes(1);
    const meta = await store.getTournamentMeta(CUP);
    expect([meta?.name, meta?.syncError]).toEqual(['Cup 2', null]);
  });

  it('keeps the row of a forked log with its error, drops it with the log and makes it again on restore', async () => {
    const log = await tournamentLog(CUP, 3);
    const fork = await continuedLog(CUP, log.slice(0, 2), 1);
    await store.saveTournament(CUP, log);
    await vi.waitFor(async () => expect(await store.getTournamentMeta(CUP)).toBeDefined());
    await store.saveTournament(CUP, fork);
    await vi.waitFor(async () => expect((await store.getTournamentMeta(CUP))?.syncError?.tournamentId).toBe(CUP));

    await store.deleteAllTransactions(CUP);
    await vi.waitFor(async () => expect(await store.getTournamentMeta(CUP)).toBeUndefined());

    await store.restoreTournament(CUP);
    await vi.waitFor(async () => expect((await store.getTournamentMeta(CUP))?.syncError?.tournamentId).toBe(CUP));
  });

  it('leaves no engine session behind after 200 runs, failed ones included', async () => {
    await store.saveTournament(CUP, await tournamentLog(CUP, 2));
    const loader = TestBed.inject(TournamentLoaderService);
    const load = loader.loadTournament.bind(loader);
    const loaded: LoadedTournament[] = [];
    vi.spyOn(loader, 'loadTournament').mockImplementation(async (...args) => {
      const tournament = await load(...args);
      loaded.push(tournament);
      return tournament;
    });
    const original = store.saveTournamentMeta.bind(store);
    let call = 0;
    vi.spyOn(store, 'saveTournamentMeta').mockImplementation((...args) =>
      ++call % 2 === 0 ? Promise.reject(new Error('disk full')) : original(...args),
    );
    for (let run = 0; run < 200; ++run) await processor.processTournamentUpdate(CUP);

    expect(loaded).toHaveLength(200);
    expect(loaded.filter((tournament) => !tournament.persistence.session.destroyed)).toEqual([]);
  });
});
