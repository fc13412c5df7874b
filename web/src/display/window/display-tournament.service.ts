import { Injectable, OnDestroy } from '@angular/core';
import { BehaviorSubject, Subject } from 'rxjs';

import type { TournamentReader, TournamentStreams } from '../../engine';
import { LoggerFactory } from '../../engine/logging/logger-factory';
import { PersistenceService } from '../../engine/persistence-service';
import type { TournamentDump } from '../../engine/records/tournament-dump';
import type { Transaction } from '../../engine/records/transaction';
import { TournamentDatabase } from '../../engine/tournament-database';
import { TournamentProvider } from '../../ui-kit/tournament/tournament-provider';
import type { SentTransaction } from '../protocol/display-messages';

const NOT_INITIALIZED = 'Tournament Service not Initialized';

/** What became of a list of transactions handed to the replica. */
export type ReplayOutcome =
  | { kind: 'replayed' }
  | { kind: 'ignored' }
  /** The list does not continue the replica: the transactions after `after` are missing. */
  | { kind: 'gap'; after: number }
  | { kind: 'failed'; error: unknown };

/** The display window's read-only copy of the open tournament, built from a dump and then replayed. */
@Injectable()
export class DisplayTournamentService extends TournamentProvider implements OnDestroy {
  private readonly log = LoggerFactory.get('DisplayTournamentService');
  private persistence: PersistenceService | undefined;
  private readonly tournamentId = new BehaviorSubject('');
  private readonly destroyed = new Subject<string>();

  readonly currentTournamentId$ = this.tournamentId.asObservable();
  readonly tournamentDestroyed$ = this.destroyed.asObservable();

  get currentTournamentId(): string {
    return this.tournamentId.value;
  }

  get reader(): TournamentReader {
    return this.require().reader;
  }

  get streams(): TournamentStreams {
    return this.require().streams;
  }

  /** The number of the replica's last transaction; -1 without one. */
  lastTransactionNumber(): number {
    return this.require().getCurrentTransactionNumber();
  }

  /** A dump of the replica's tournament reloads it in place; one of another tournament replaces it. */
  loadDump(dump: TournamentDump): void {
    if (this.persistence && this.tournamentId.value === dump.tournamentId) {
      this.persistence.reloadFromDump(dump);
      return;
    }
    this.drop();
    const persistence = new PersistenceService(new TournamentDatabase(dump.tournamentId, true), {
      transactionNumber: dump.transactionNumber,
      transactionTimestamp: dump.transactionTimestamp,
      internalId: dump.transactionInternalId,
    });
    try {
      persistence.reloadFromDump(dump);
    } catch (error: unknown) {
      persistence.destroy();
      throw error;
    }
    this.persistence = persistence;
    this.tournamentId.next(dump.tournamentId);
  }

  /** Replays the list, with emission, so that every widget follows; says why when it could not. */
  async handleNewTransactions(transactions: readonly SentTransaction[]): Promise<ReplayOutcome> {
    this.log.info(`<-- Received ${transactions.length} new transactions`);
    const first = transactions[0];
    if (first && this.persistence && first.tournamentId !== this.tournamentId.value) {
      this.log.warn('Received transaction for different tournament');
      return { kind: 'ignored' };
    }
    const persistence = this.require();
    const last = persistence.getCurrentTransactionNumber();
    // Those the replica holds are skipped by the replay; the first new one must continue it.
    const firstNew = transactions.find((transaction) => transaction.number > last);
    if (!firstNew) return { kind: 'ignored' };
    if (firstNew.number > last + 1) return { kind: 'gap', after: last };
    try {
      await persistence.replayTransactions(transactions as Transaction[], { emit: true });
      return { kind: 'replayed' };
    } catch (error: unknown) {
      return { kind: 'failed', error };
    }
  }

  destroy(): void {
    const ended = this.tournamentId.value;
    this.drop();
    if (ended) this.destroyed.next(ended);
    this.tournamentId.next('');
  }

  ngOnDestroy(): void {
    this.drop();
  }

  private drop(): void {
    this.persistence?.destroy();
    this.persistence = undefined;
  }

  private require(): PersistenceService {
    if (!this.persistence) throw new Error(NOT_INITIALIZED);
    return this.persistence;
  }
}
