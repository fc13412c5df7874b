import { Dialog } from '@angular/cdk/dialog';
import { Component } from '@angular/core';
import { TestBed } from '@angular/core/testing';
import { provideRouter, Router } from '@angular/router';
import { of } from 'rxjs';

import { loadEngine } from '../../engine/engine-module-loader';
import { ENGINE_LOAD_TIMEOUT_MS } from '../../engine/testing/engine-load-timeout';
import type { ConflictResolutionResult } from '../conflict-resolution/conflict-resolution-result';
import { provideDataForTests, silenceConsole, useFakeClock } from '../testing/data-test-providers';
import { continuedLog, tournamentLog } from '../testing/tournament-logs';
import { TournamentDbService } from '../tournament-store/tournament-db.service';
import { CONFLICT_RESOLUTION_CANCELLED, TournamentConflictError, TournamentNotInDatabaseError } from './tournament-errors';
import { TournamentLoaderService } from './tournament-loader.service';

const CUP = 'qor:LoadedCup00001';

@Component({ template: '' })
class EmptyPage {}

let loader: TournamentLoaderService;
let store: TournamentDbService;
let dialogAnswer: ConflictResolutionResult | undefined;

beforeAll(() => loadEngine(), ENGINE_LOAD_TIMEOUT_MS);

beforeEach(() => {
  useFakeClock();
  silenceConsole();
  localStorage.setItem('qorsync_machine_id', 'machineAAAAAAAAAAAAAA');
  dialogAnswer = { action: 'cancel' };
  TestBed.configureTestingModule({
    providers: [
      ...provideDataForTests(),
      provideRouter([{ path: '**', component: EmptyPage }]),
      // The dialog's own behaviour is tested with the dialog; here it answers as scripted.
      { provide: Dialog, useValue: { open: () => ({ closed: of(dialogAnswer) }) } },
    ],
  });
  loader = TestBed.inject(TournamentLoaderService);
  store = TestBed.inject(TournamentDbService);
});

afterEach(() => {
  TestBed.resetTestingModule();
  vi.useRealTimers();
});

/** Transactions 0 to 3, and a second branch 2', 3' after transaction 1. */
async function storeForkedLog() {
  const log = await tournamentLog(CUP, 4);
  const other = await continuedLog(CUP, log.slice(0, 2), 2);
  await store.saveTournament(CUP, [...log, ...other]);
  return { log, other };
}

describe('TournamentLoaderService', () => {
  it('loads a stored chain in number order', async () => {
    const log = await tournamentLog(CUP, 4);
    await store.saveTournament(CUP, [...log].reverse());
    const loaded = await loader.loadTournament(CUP);
    expect(loaded.persistence.getCurrentTransactionNumber()).toBe(3);
    expect(loaded.error).toBeUndefined();
    loaded.persistence.destroy();
  });

  it('fails for a tournament without live rows', async () => {
    await store.saveTournament(CUP, await tournamentLog(CUP, 2));
    await store.deleteAllTransactions(CUP);
    const failure = loader.loadTournament(CUP);
    await expect(failure).rejects.toBeInstanceOf(TournamentNotInDatabaseError);
    await expect(failure).rejects.toThrow(`Tournament ${CUP} not in database`);
  });

  it('refuses a fork without resolution and loads it by force with its error', async () => {
    await storeForkedLog();
    const refused = await loader.loadTournament(CUP).catch((error: unknown) => error);
    expect(refused).toBeInstanceOf(TournamentConflictError);
    expect((refused as TournamentConflictError).error.tournamentId).toBe(CUP);

    const forced = await loader.loadTournament(CUP, { forceLoad: true });
    expect(forced.error?.tournamentId).toBe(CUP);
    forced.persistence.destroy();
  });

  it('ends a cancelled resolution on the list', async () => {
    await storeForkedLog();
    await expect(loader.loadTournament(CUP, { resolveConflicts: true })).rejects.toThrow(CONFLICT_RESOLUTION_CANCELLED);
    expect(TestBed.inject(Router).url).toBe('/list');
  });

  it('loads the kept path of a resolution', async () => {
    const { log, other } = await storeForkedLog();
    const stored = await store.getTransactions(CUP);
    const keep = new Set([log[0], log[1], ...other].map((transaction) => transaction.internalId));
    dialogAnswer = { action: 'resolved', transactions: stored.filter((row) => keep.has(row.internalId)).reverse() };
    const loaded = await loader.loadTournament(CUP, { resolveConflicts: true });
    expect(loaded.reader.tournamentById(CUP).name).toBe('Other 1');
    loaded.persistence.destroy();
  });
});
