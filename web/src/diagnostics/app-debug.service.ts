import { inject, Injectable } from '@angular/core';

import { TournamentProcessorService } from '../data/export/tournament-processor.service';
import type { StoredTransaction } from '../data/tournament-store/stored-transaction';
import { TournamentDbService } from '../data/tournament-store/tournament-db.service';
import { UserDBService } from '../data/user-db/user-db.service';
import { LoggerFactory } from '../engine/logging/logger-factory';

/** Repairs of stored tournaments and players, reached only through the developer tools. */
@Injectable({ providedIn: 'root' })
export class AppDebugService {
  private readonly store = inject(TournamentDbService);
  private readonly processor = inject(TournamentProcessorService);
  private readonly userDb = inject(UserDBService);
  private readonly log = LoggerFactory.get('AppDebugService');

  /** Rebuilds the list row of every stored tournament, one after the other. */
  async recalculateMeta(): Promise<void> {
    this.log.info('Recalculating meta');
    for (const tournamentId of await this.store.getTournamentIdsFromTransactions()) {
      await this.processor.processTournamentUpdate(tournamentId);
    }
  }

  /** The first transactions of the deleted tournaments, the newest tournament first. */
  async getRemovedTournaments(): Promise<StoredTransaction[]> {
    const firsts = await this.store.getRemovedFirstTransactions();
    return firsts.sort((first, second) => second.timestamp - first.timestamp);
  }

  /** Undoes the deletion only: rows dropped before it stay deleted. */
  restoreTournament(tournamentId: string): Promise<void> {
    return this.store.restoreTournament(tournamentId);
  }

  /** Joins the live transactions into one chain again; a correct chain is left untouched. */
  async fixTournament(tournamentId: string): Promise<void> {
    this.log.info('Fixing tournament');
    const transactions = await this.store.getTransactions(tournamentId);
    if (transactions.length === 0) {
      this.log.info('Tournament not found', tournamentId);
      return;
    }
    for (let index = 1; index < transactions.length; index += 1) {
      const previous = transactions[index - 1];
      const transaction = transactions[index];
      if (transaction.basedOn === previous.internalId) continue;
      this.log.info('fixing', transaction._id);
      await this.store.updateTransaction(transaction._id, { ...transaction, basedOn: previous.internalId });
    }
  }

  /** Stores every own player kept with a `source` other than "local" again as a local one; one failure stops none. */
  async fixPlayerDBSource(): Promise<void> {
    this.log.info('Fixing player DB source');
    for (const player of await this.userDb.getPlayersStoredWithOtherSource()) {
      try {
        await this.userDb.savePlayer(player);
      } catch (error) {
        this.log.error(`Fixing the source of player ${player._id} failed`, error);
      }
    }
  }
}
