import { Dialog } from '@angular/cdk/dialog';
import { inject, Injectable } from '@angular/core';
import { Router } from '@angular/router';
import { firstValueFrom } from 'rxjs';

import type { ChangeHandler } from '../../engine/change-handler';
import { LoggerFactory } from '../../engine/logging/logger-factory';
import type { PersistenceService } from '../../engine/persistence-service';
import type { TransactionChainError } from '../../engine/records/transaction';
import type { TournamentManager } from '../../engine/tournament-manager';
import type { TournamentReader } from '../../engine/tournament-reader';
import type { TournamentStreams } from '../../engine/tournament-streams';
import { TimeSyncService } from '../clock/time-sync.service';
import { ConflictResulutionDialogComponent } from '../conflict-resolution/conflict-resulution-dialog.component';
import type { ConflictResolutionResult } from '../conflict-resolution/conflict-resolution-result';
import type { StoredTransaction } from '../tournament-store/stored-transaction';
import { TournamentDbService } from '../tournament-store/tournament-db.service';
import { createTournamentEngineObjects } from './tournament-engine-objects';
import { CONFLICT_RESOLUTION_CANCELLED, TournamentConflictError, TournamentNotInDatabaseError } from './tournament-errors';

export interface LoadOptions {
  /** Ask the user which branch of a forked log to keep. */
  resolveConflicts?: boolean;
  /** Load an invalid chain anyway; its error comes with the result. */
  forceLoad?: boolean;
}

/** A tournament built from the store, its streams still off. */
export interface LoadedTournament {
  manager: TournamentManager;
  persistence: PersistenceService;
  reader: TournamentReader;
  streams: TournamentStreams;
  writer: ChangeHandler;
  /** The chain's error when an invalid chain was loaded by force. */
  error?: TransactionChainError;
}

/** Builds a tournament from its stored log, after checking that the log is one chain. */
@Injectable({ providedIn: 'root' })
export class TournamentLoaderService {
  private readonly store = inject(TournamentDbService);
  private readonly clock = inject(TimeSyncService);
  private readonly dialog = inject(Dialog);
  private readonly router = inject(Router);
  private readonly log = LoggerFactory.get('TournamentLoaderService');

  async loadTournament(
    tournamentId: string,
    { resolveConflicts = false, forceLoad = false }: LoadOptions = {},
  ): Promise<LoadedTournament> {
    const { persistence, manager } = createTournamentEngineObjects(tournamentId, false, this.clock);
    try {
      let transactions = await this.store.getTransactions(tournamentId);
      if (transactions.length === 0) {
        this.log.error(`Tournament ${tournamentId} not found in database`);
        throw new TournamentNotInDatabaseError(tournamentId);
      }
      const validation = persistence.validateTransactionChain(transactions);
      const error = validation.isValid ? undefined : validation.error;
      if (error && !forceLoad) transactions = await this.resolved(error, resolveConflicts);
      await persistence.loadTournament(transactions, true);
      return {
        manager,
        persistence,
        reader: persistence.reader,
        streams: persistence.streams,
        writer: persistence.changeHandler,
        ...(error && forceLoad ? { error } : {}),
      };
    } catch (failure: unknown) {
      // Nothing of a failed load stays open.
      persistence.destroy();
      throw failure;
    }
  }

  private async resolved(error: TransactionChainError, resolveConflicts: boolean): Promise<StoredTransaction[]> {
    const { tournamentId } = error;
    if (!resolveConflicts) {
      this.log.warn(`Tournament ${tournamentId} has conflicts, but conflicts resolution is disabled`);
      throw new TournamentConflictError(error);
    }
    this.log.info(`Tournament ${tournamentId} has conflicts, resolving...`);
    const dialog = this.dialog.open<ConflictResolutionResult, TransactionChainError>(ConflictResulutionDialogComponent, {
      data: error,
      disableClose: true,
    });
    const result = await firstValueFrom(dialog.closed, { defaultValue: undefined });
    if (result?.action !== 'resolved') {
      await this.router.navigateByUrl('/list');
      throw new Error(CONFLICT_RESOLUTION_CANCELLED);
    }
    return [...result.transactions].sort((first, second) => first.number - second.number);
  }
}
