import { inject, Injectable } from '@angular/core';
import { takeUntilDestroyed } from '@angular/core/rxjs-interop';
import { debounceTime, tap } from 'rxjs';

import { AppConfigService } from '../../config/app-config.service';
import { LoggerFactory } from '../../engine/logging/logger-factory';
import type { TransactionChainError } from '../../engine/records/transaction';
import type { TournamentManager } from '../../engine/tournament-manager';
import { TournamentDbService } from '../tournament-store/tournament-db.service';
import { TournamentNotInDatabaseError } from '../tournament/tournament-errors';
import { TournamentLoaderService } from '../tournament/tournament-loader.service';
import { TournamentService } from '../tournament/tournament.service';

/** Merges the notifications of one store write, or of a whole synchronisation, into one run. */
export const PROCESSOR_QUIET_MS = 100;

/**
 * Keeps the tournament list's summary rows in step with the stored logs:
 * after writes, each written tournament's row is computed again. Runs never
 * overlap, so an older summary cannot overwrite a newer one.
 */
@Injectable({ providedIn: 'root' })
export class TournamentProcessorService {
  private readonly store = inject(TournamentDbService);
  private readonly loader = inject(TournamentLoaderService);
  private readonly tournaments = inject(TournamentService);
  private readonly config = inject(AppConfigService);
  private readonly log = LoggerFactory.get('TournamentProcessorService');
  /** In the order first added. */
  private readonly changed = new Set<string>();
  private runs = Promise.resolve();

  constructor() {
    this.store.transactionsUpdated$
      .pipe(
        tap((tournamentId) => this.changed.add(tournamentId)),
        debounceTime(PROCESSOR_QUIET_MS),
        takeUntilDestroyed(),
      )
      .subscribe(() => {
        this.runs = this.runs.then(() => this.processChanged());
      });
  }

  async processTournamentUpdate(tournamentId: string): Promise<void> {
    try {
      if (tournamentId === this.tournaments.tournamentId) {
        await this.saveMeta(this.tournaments.manager, null);
        return;
      }
      const loaded = await this.loader.loadTournament(tournamentId, { forceLoad: true });
      try {
        await this.saveMeta(loaded.manager, loaded.error ?? null);
      } finally {
        loaded.persistence.destroy();
      }
    } catch (error: unknown) {
      if (error instanceof TournamentNotInDatabaseError) {
        this.log.info('Tournament not in db, deleting meta', tournamentId);
        await this.store.deleteTournamentMeta(tournamentId).catch((failure: unknown) => {
          this.log.error(`Unable to delete the meta of ${tournamentId}`, failure);
        });
        return;
      }
      this.log.error(`Unable to process tournament ${tournamentId}`, error);
    }
  }

  /** Takes the changed tournaments at its turn; what changes meanwhile goes into the next run. */
  private async processChanged(): Promise<void> {
    const tournamentIds = [...this.changed];
    this.changed.clear();
    if (tournamentIds.length === 0) return;
    this.log.info(`Processing ${tournamentIds.length} tournaments`);
    for (const tournamentId of tournamentIds) await this.processTournamentUpdate(tournamentId);
  }

  private async saveMeta(manager: TournamentManager, syncError: TransactionChainError | null): Promise<void> {
    const sport = this.config.getSport();
    const meta = manager.getMeta(sport);
    const snapshot = manager.getSnapshot(this.config.getAppVersion(), sport);
    await this.store.saveTournamentMeta(
      meta,
      snapshot.transactionNumber,
      snapshot.transactionInternalId ?? '',
      syncError,
    );
  }
}
