import type { Dialog } from '@angular/cdk/dialog';

import type { ChangeHandler } from '../../engine/change-handler';
import type { Logger } from '../../engine/logging/logger';
import type { Transaction } from '../../engine/records/transaction';
import type { SyncService } from '../sync/sync.service';
import type { TournamentDbService } from '../tournament-store/tournament-db.service';
import { askReloadAfterSaveError } from './save-error-dialog';

export interface SaverServices {
  store: TournamentDbService;
  sync: SyncService;
  dialog: Dialog;
  log: Logger;
  reloadApplication: () => void;
}

/**
 * Stores the open tournament's new transactions. Saves run one after another,
 * each taking what is unsaved at its turn: overlapping saves could otherwise
 * store a later transaction after an earlier one failed, and leave a gap.
 */
export class TransactionSaver {
  private unsaved: Transaction[] = [];
  // Taken from the engine but not yet in the store: the store's echo of an earlier write must not read as a
  // replaced head while these are on their way.
  private collected: Transaction[] = [];
  private writing: Transaction[] = [];
  private queue = Promise.resolve();
  private dialogOpen = false;

  constructor(private readonly services: SaverServices) {}

  /** Transactions whose storing failed, stored first at the next save. */
  get unsavedTransactions(): readonly Transaction[] {
    return this.unsaved;
  }

  /** Every transaction this window made that the store may not hold yet. */
  get notYetStored(): readonly Transaction[] {
    return [...this.unsaved, ...this.collected, ...this.writing];
  }

  /** Queues a save of the tournament's pending transactions; resolves when it has run. */
  save(tournamentId: string, changes: ChangeHandler): Promise<void> {
    return this.enqueue(() => this.saveNow(tournamentId, changes));
  }

  /**
   * Takes the pending changes now, cut into a transaction, and queues their storing: for a tournament about to
   * close, whose last changes would otherwise wait for a quiet time that never ends.
   */
  flush(tournamentId: string, changes: ChangeHandler): Promise<void> {
    this.collected.push(...changes.getNewTransactions(true));
    return this.enqueue(() => this.saveNow(tournamentId));
  }

  /** The tournament closed: what failed to store cannot go anywhere else. */
  forget(): void {
    if (this.unsaved.length > 0) this.services.log.warn(`Dropping ${this.unsaved.length} unsaved transaction(s)`);
    this.unsaved = [];
  }

  private enqueue(run: () => Promise<void>): Promise<void> {
    const turn = this.queue.then(run);
    this.queue = turn;
    return turn;
  }

  private async saveNow(tournamentId: string, changes?: ChangeHandler): Promise<void> {
    let fresh: Transaction[] = [];
    try {
      if (changes) fresh = changes.getNewTransactions(true);
    } catch (error: unknown) {
      // Mostly a tournament closed before this save's turn; anything else must not pass unseen.
      this.services.log.warn('The new transactions could not be taken', error);
    }
    const transactions = [...this.unsaved, ...this.collected.splice(0), ...fresh];
    this.unsaved = [];
    if (transactions.length === 0) return;
    const { store, sync, log } = this.services;
    this.writing = transactions;
    try {
      const stored = await store.saveTournament(tournamentId, transactions);
      sync
        .emitNewTransactions(tournamentId, stored)
        .catch((error: unknown) => log.error('Unable to send the stored transactions', error));
    } catch (error: unknown) {
      this.unsaved = transactions;
      log.error('Unable to save transaction', error);
      void this.showError(error);
    } finally {
      this.writing = [];
    }
  }

  /** One dialog at a time: a second failure while it is open adds nothing to say. */
  private async showError(error: unknown): Promise<void> {
    if (this.dialogOpen) return;
    this.dialogOpen = true;
    try {
      if (await askReloadAfterSaveError(this.services.dialog, error)) this.services.reloadApplication();
    } finally {
      this.dialogOpen = false;
    }
  }
}
