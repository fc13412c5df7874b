import { HttpClient, HttpErrorResponse } from '@angular/common/http';
import { DestroyRef, inject, Injectable } from '@angular/core';
import { takeUntilDestroyed } from '@angular/core/rxjs-interop';
import { filter, firstValueFrom } from 'rxjs';

import { loadEngine } from '../../engine/engine-module-loader';
import { LoggerFactory } from '../../engine/logging/logger-factory';
import { validateTransactionChain } from '../../engine/transaction-chain';
import { AppStateService } from '../clock/app-state.service';
import { OnlineStateService } from '../clock/online-state.service';
import { TimeSyncService } from '../clock/time-sync.service';
import { CloudEndpoints } from '../cloud/cloud-endpoints';
import { WITH_IDENTITY } from '../cloud/identity-marker';
import { checkTournamentIds, checkTournamentSyncResult } from '../cloud/sync-wire-checks';
import type { StoredTransaction } from '../tournament-store/stored-transaction';
import { TournamentDbService } from '../tournament-store/tournament-db.service';
import { QorLocalConflictError } from './qor-local-conflict-error';
import { rowsOfTournament } from './received-rows';
import { syncTransactionRefs, tournamentListBody } from './sync-requests';
import { SyncState } from './sync-state';
import { uploadParts } from './upload-parts';

/** More tournaments than this in one pass: the first synchronisation of a device. */
const INITIAL_SYNC_THRESHOLD = 10;

/** A failure that had no answer: the network or the service is away, so the rest of a pass would fail too. */
function isWithoutAnswer(error: unknown): boolean {
  return error instanceof HttpErrorResponse && error.status === 0;
}

/**
 * Compares every local tournament with the cloud service over HTTP: fetches
 * what is missing here, uploads what is missing there, and finds forks,
 * which wait for the conflict dialog.
 */
@Injectable({ providedIn: 'root' })
export class FullSyncService {
  private readonly http = inject(HttpClient);
  private readonly endpoints = inject(CloudEndpoints);
  private readonly store = inject(TournamentDbService);
  private readonly state = inject(SyncState);
  private readonly clock = inject(TimeSyncService);
  private readonly appState = inject(AppStateService);
  private readonly online = inject(OnlineStateService);
  private readonly destroyRef = inject(DestroyRef);
  private readonly log = LoggerFactory.get('FullSyncService');
  private pass: Promise<void> | undefined;
  private passAgain = false;

  /**
   * Runs a pass at every connection and at every request while online, and
   * synchronises single tournaments on request.
   */
  start(): void {
    let connected = false;
    this.online.isOnline.pipe(takeUntilDestroyed(this.destroyRef)).subscribe((isOnline) => {
      connected = isOnline;
      if (isOnline) void this.performSync();
    });
    this.state.triggerFullSync$
      .pipe(
        filter(() => connected),
        takeUntilDestroyed(this.destroyRef),
      )
      .subscribe(() => void this.performSync());
    this.state.triggerFullTournamentSync$.pipe(takeUntilDestroyed(this.destroyRef)).subscribe((tournamentId) => {
      this.syncTournament(tournamentId).catch((error: unknown) =>
        this.log.error('Error syncing tournament', tournamentId, error),
      );
    });
  }

  /** A full pass; asked for while one runs, one more pass follows it instead of a second beside it. */
  performSync(): Promise<void> {
    if (this.pass !== undefined) {
      this.passAgain = true;
      return this.pass;
    }
    this.pass = this.runPasses().finally(() => (this.pass = undefined));
    return this.pass;
  }

  /** Brings one tournament in step; fails with QorLocalConflictError when its log forks. */
  syncTournament(tournamentId: string): Promise<void> {
    return this.state.whileSyncing(async () => {
      await loadEngine();
      const held = await this.store.getTransactions(tournamentId, { includeDeleted: true });
      const reply = checkTournamentSyncResult(
        await firstValueFrom(
          this.http.post<unknown>(this.endpoints.tournamentSync(tournamentId), syncTransactionRefs(held), {
            headers: WITH_IDENTITY,
          }),
        ),
      );
      const received = rowsOfTournament(reply.newTransactions, tournamentId, this.log);
      if (received.length > 0) await this.store.saveAllTransactionsFromSync(received);

      // The engine's check sorts the list it is given.
      const live = await this.store.getTransactions(tournamentId);
      if (!validateTransactionChain([...live], { fullChain: true }).isValid) {
        this.log.warn('Conflict detected, skipping tournament', tournamentId);
        throw new QorLocalConflictError();
      }
      const missing = new Set(reply.missingTransactions);
      const lacking = held.filter((row) => missing.has(row.internalId));
      if (lacking.length > 0) await this.sendMissingTransactions(tournamentId, lacking);
    });
  }

  /** Uploads the rows in parts; a 409 answer means the service's chain would fork. */
  async sendMissingTransactions(tournamentId: string, transactions: readonly StoredTransaction[]): Promise<void> {
    for (const part of uploadParts(this.appState.currentMachineId, transactions)) {
      try {
        await firstValueFrom(
          this.http.post(this.endpoints.missingTransactions(tournamentId), part, { headers: WITH_IDENTITY }),
        );
      } catch (error: unknown) {
        if (!(error instanceof HttpErrorResponse && error.status === 409)) throw error;
        this.log.warn('Conflict detected, trying to resolve', tournamentId);
        throw new QorLocalConflictError();
      }
    }
  }

  private async runPasses(): Promise<void> {
    do {
      this.passAgain = false;
      await this.state.whileSyncing(() => this.runPass());
    } while (this.passAgain);
  }

  private async runPass(): Promise<void> {
    this.state.setFullSyncProgress(0, 0);
    let everyTournamentSynced = false;
    try {
      everyTournamentSynced = await this.syncListedTournaments();
    } catch (error: unknown) {
      this.log.error('Initial sync failed', error);
    } finally {
      this.state.setInitialSyncRunning(false);
    }
    if (everyTournamentSynced) this.state.fullSyncCompleted(this.clock.now());
  }

  /** True when every tournament succeeded; a failure without an answer ends the pass. */
  private async syncListedTournaments(): Promise<boolean> {
    const body = await tournamentListBody(this.store);
    const tournamentIds = checkTournamentIds(
      await firstValueFrom(this.http.post<unknown>(this.endpoints.tournamentList(), body, { headers: WITH_IDENTITY })),
    );
    if (tournamentIds.length === 0) {
      this.log.info('All tournaments are in sync');
      return true;
    }
    this.log.info(`Need to sync ${tournamentIds.length} tournaments`);
    this.state.setFullSyncProgress(0, tournamentIds.length);
    this.state.setInitialSyncRunning(tournamentIds.length > INITIAL_SYNC_THRESHOLD);
    let allSynced = true;
    for (const [index, tournamentId] of tournamentIds.entries()) {
      this.state.setFullSyncProgress(index + 1);
      try {
        await this.syncTournament(tournamentId);
      } catch (error: unknown) {
        if (isWithoutAnswer(error)) throw error;
        allSynced = false;
        // One foreign or broken tournament must not hold up the others at every pass.
        if (error instanceof QorLocalConflictError) this.log.warn('Conflict detected, skipping tournament', tournamentId);
        else this.log.error('Error syncing tournament', tournamentId, error);
      }
    }
    return allSynced;
  }
}
