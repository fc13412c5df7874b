import { inject, Injectable } from '@angular/core';
import { Subject } from 'rxjs';

import { LoggerFactory } from '../../engine/logging/logger-factory';
import type { TournamentMeta } from '../../engine/records/tournament-meta';
import type { Transaction, TransactionChainError } from '../../engine/records/transaction';
import { AppStateService } from '../clock/app-state.service';
import { TimeSyncService } from '../clock/time-sync.service';
import { DBService } from './db.service';
import { checkedDumpRows } from './dump-check';
import type { LocalTournamentDatabase } from './local-tournament-database';
import { type Revisions, writeWithRevisions } from './revisions';
import { isUnchangedMeta, toStoredMeta } from './stored-meta';
import type { StoredTournamentMeta, StoredTransaction, SyncRecord } from './stored-transaction';
import {
  allRows,
  deletedFirstRows,
  liveRowsAfter,
  type Rows,
  rowsFlagged,
  tournamentIds,
  type TransactionTable,
  transactionFields,
} from './tournament-rows';

/** The database an operation works on, taken when it starts. */
interface Target {
  database: LocalTournamentDatabase;
  table: TransactionTable;
  userId: string;
}

/**
 * The only access to the local tournament database: each tournament's
 * append-only log of stored transactions and its summary row for the list.
 * Rows are never removed, only marked deleted, so every device can still tell
 * the cloud service what it dropped. Every operation that writes several rows
 * writes all of them or none.
 */
@Injectable({ providedIn: 'root' })
export class TournamentDbService {
  private readonly databases = inject(DBService);
  private readonly clock = inject(TimeSyncService);
  private readonly appState = inject(AppStateService);
  private readonly log = LoggerFactory.get('TournamentDbService');
  private readonly transactionsWritten = new Subject<string>();
  private readonly metaWritten = new Subject<string>();

  /** A tournament id, after its transactions were written. */
  readonly transactionsUpdated$ = this.transactionsWritten.asObservable();
  /** A tournament id, after its meta row was written or deleted. */
  readonly metaUpdated$ = this.metaWritten.asObservable();

  /** Appends the transactions with fresh revisions and sync records of this user and machine. */
  async saveTournament(tournamentId: string, transactions: readonly Transaction[]): Promise<StoredTransaction[]> {
    if (transactions.length === 0) return [];
    const target = this.target();
    const stored = await writeWithRevisions(
      target.database,
      [target.table],
      async () => transactions.length,
      (revisions) => this.append(target, tournamentId, transactions, revisions),
    );
    this.announceRows(stored);
    return stored;
  }

  /** Writes the summary row, unless the stored one already says the same and carries no error mark. */
  async saveTournamentMeta(
    meta: TournamentMeta,
    lastTransactionNumber: number,
    lastTransactionId: string,
    syncError?: TransactionChainError | null,
  ): Promise<void> {
    const { database, userId } = this.target();
    const stored = await database.tournamentMeta.get(meta._id).catch(() => undefined);
    if (stored && !syncError && isUnchangedMeta(stored, meta, lastTransactionNumber, lastTransactionId)) {
      this.log.debug(`Tournament meta ${meta._id} is the same, skipping save`);
      return;
    }
    const row = toStoredMeta(meta, userId, lastTransactionNumber, lastTransactionId, syncError ?? null);
    await this.logged(`Error saving tournament meta ${meta._id}`, database.tournamentMeta.put(row));
    this.metaWritten.next(meta._id);
  }

  async saveTournamentSyncError(tournamentId: string, error: TransactionChainError): Promise<void> {
    const { database } = this.target();
    const write = database.transaction('rw', database.tournamentMeta, async () => {
      const row = await database.tournamentMeta.get(tournamentId);
      if (!row) throw new Error('Tournament meta not found');
      await database.tournamentMeta.put({ ...row, syncError: error });
    });
    await this.logged(`Error saving tournament meta ${tournamentId}`, write);
    this.metaWritten.next(tournamentId);
  }

  /** Replaces the row by the transaction, keeping the row's sync record. */
  async updateTransaction(id: string, transaction: Transaction): Promise<void> {
    const { database, table } = this.target();
    const write = writeWithRevisions(
      database,
      [table],
      async () => 1,
      async (revisions) => {
        const row = await table.get(id);
        if (!row) throw new Error('Transaction not found');
        const updated = { ...transactionFields(transaction), _id: id, _rev: revisions.createRevision(row._rev), sync: row.sync };
        await table.put(updated as StoredTransaction);
        return row.tournamentId;
      },
    );
    this.transactionsWritten.next(await this.logged(`Error updating transaction ${id}`, write));
  }

  /** Every summary row, ordered by tournament id. */
  listTournamentMeta(): Promise<StoredTournamentMeta[]> {
    return this.target().database.tournamentMeta.toArray();
  }

  /** The row, or undefined, also when it cannot be read. */
  getTournamentMeta(tournamentId: string): Promise<StoredTournamentMeta | undefined> {
    return this.target()
      .database.tournamentMeta.get(tournamentId)
      .catch(() => undefined);
  }

  /** The only real removal of this store. */
  async deleteTournamentMeta(tournamentId: string): Promise<void> {
    const { database } = this.target();
    await this.logged(`Error deleting tournament meta ${tournamentId}`, database.tournamentMeta.delete(tournamentId));
    this.metaWritten.next(tournamentId);
  }

  /** The live rows in ascending number; with `includeDeleted` then also the deleted ones, ascending too. */
  getTransactions(tournamentId: string, { includeDeleted = false } = {}): Promise<StoredTransaction[]> {
    const { table } = this.target();
    return (includeDeleted ? allRows(table, tournamentId) : rowsFlagged(table, tournamentId, 0)).toArray();
  }

  getLatestTransaction(tournamentId: string): Promise<StoredTransaction | undefined> {
    return rowsFlagged(this.target().table, tournamentId, 0).last();
  }

  /** All rows of the tournament, deleted ones included. */
  getTransactionCount(tournamentId: string): Promise<number> {
    return allRows(this.target().table, tournamentId).count();
  }

  getTransactionsSince(tournamentId: string, number: number): Promise<StoredTransaction[]> {
    return liveRowsAfter(this.target().table, tournamentId, number).toArray();
  }

  /** Marks every live row above the number deleted, all with one timestamp. */
  deleteTransactionAfter(tournamentId: string, number: number): Promise<void> {
    return this.logged(
      `Error deleting transactions after ${number} for tournament ${tournamentId}`,
      this.deleteLive(tournamentId, (table) => liveRowsAfter(table, tournamentId, number)),
    );
  }

  /** Deletes the tournament: every live row marked deleted, all with one timestamp. */
  deleteAllTransactions(tournamentId: string): Promise<void> {
    return this.logged(
      `Error deleting transactions of tournament ${tournamentId}`,
      this.deleteLive(tournamentId, (table) => rowsFlagged(table, tournamentId, 0)),
    );
  }

  /** Stores rows received from the cloud service exactly as received. */
  async saveAllTransactionsFromSync(transactions: readonly StoredTransaction[]): Promise<void> {
    if (transactions.length === 0) return;
    const { database, table } = this.target();
    const write = database.transaction('rw', table, () => table.bulkPut([...transactions]));
    await this.logged('Error saving transactions from sync', write);
    this.transactionsWritten.next(transactions[0].tournamentId);
  }

  getTournamentIdsFromTransactions(): Promise<string[]> {
    return tournamentIds(this.target().table);
  }

  /** The deleted first rows of every tournament: the list of deleted tournaments. */
  getRemovedFirstTransactions(): Promise<StoredTransaction[]> {
    const { database, table } = this.target();
    const read = database.transaction('r', table, async () => {
      const firsts = await Promise.all((await tournamentIds(table)).map((id) => deletedFirstRows(table, id).toArray()));
      return firsts.flat();
    });
    return this.logged('Error getting removed first transactions', read);
  }

  /**
   * Undoes the tournament's deletion: the deleted rows that share the newest
   * deletion time, which a deletion writes together. Rows dropped earlier (a
   * reset, a conflict resolution) stay deleted, or one number would have two
   * live rows.
   */
  async restoreTournament(tournamentId: string): Promise<void> {
    const target = this.target();
    const { database, table } = target;
    const restore = writeWithRevisions(
      database,
      [table],
      () => rowsFlagged(table, tournamentId, 1).count(),
      async (revisions) => {
        const deleted = await rowsFlagged(table, tournamentId, 1).toArray();
        const newest = deleted.reduce((latest, row) => Math.max(latest, row.sync.timestamp), -Infinity);
        return this.mark(target, deleted.filter((row) => row.sync.timestamp === newest), 0, revisions);
      },
    );
    this.announceTournaments(await this.logged(`Error restoring tournament ${tournamentId}`, restore));
  }

  /** Marks `drop` deleted and `keep` live, together or not at all. */
  async resolveConflicts(
    tournamentId: string,
    keep: readonly StoredTransaction[],
    drop: readonly StoredTransaction[],
  ): Promise<void> {
    const target = this.target();
    await writeWithRevisions(
      target.database,
      [target.table],
      async () => keep.length + drop.length,
      async (revisions) => {
        await this.mark(target, drop, 1, revisions);
        await this.mark(target, keep, 0, revisions);
      },
    );
    this.transactionsWritten.next(tournamentId);
  }

  markTransactionsAsDeleted(transactions: readonly StoredTransaction[]): Promise<void> {
    return this.markAll(transactions, 1);
  }

  markTransactionsAsNotDeleted(transactions: readonly StoredTransaction[]): Promise<void> {
    return this.markAll(transactions, 0);
  }

  /**
   * Imports a dump as the tournament of its first row. Every row is checked
   * first; an existing tournament is refused unless `overwrite`, which deletes
   * its meta row and marks its log deleted. All of it happens in one database
   * transaction, so a failure halfway changes nothing.
   */
  async importTournamentFromDump(dump: unknown, overwrite = false): Promise<StoredTransaction[]> {
    const { tournamentId, rows } = checkedDumpRows(dump);
    const target = this.target();
    const { database, table } = target;
    const { metaDeleted, stored } = await writeWithRevisions(
      database,
      [database.tournamentMeta, table],
      async () => rows.length + (await rowsFlagged(table, tournamentId, 0).count()),
      async (revisions) => {
        const meta = await database.tournamentMeta.get(tournamentId);
        const live = await rowsFlagged(table, tournamentId, 0).toArray();
        if ((meta || live.length > 0) && !overwrite) throw new Error('Tournament already exists');
        if (meta) await database.tournamentMeta.delete(tournamentId);
        await table.bulkPut(this.markedDeleted(live, revisions));
        return { metaDeleted: meta !== undefined, stored: await this.append(target, tournamentId, rows, revisions) };
      },
    );
    if (metaDeleted) this.metaWritten.next(tournamentId);
    this.announceRows(stored);
    return stored;
  }

  private target(): Target {
    const database = this.databases.database;
    return { database, table: database.tournamentTransactions, userId: this.databases.userId };
  }

  /** Inside a database transaction: writes each transaction with the stored counter + 1, or 1 for a new row. */
  private async append(
    { table, userId }: Target,
    tournamentId: string,
    transactions: readonly Transaction[],
    revisions: Revisions,
  ): Promise<StoredTransaction[]> {
    const stored: StoredTransaction[] = [];
    for (const transaction of transactions) {
      const id = transaction._id;
      if (typeof id !== 'string' || id === '') throw new Error('A transaction to store needs its _id');
      if (transaction.tournamentId !== tournamentId)
        throw new Error(`Transaction ${id} is not one of tournament ${tournamentId}`);
      // An existing row keeps counting up: a lower counter would lose against the row's earlier revisions,
      // and a re-imported tournament would vanish at the next synchronisation.
      const previous = await table.get(id);
      const row = {
        ...transactionFields(transaction),
        _rev: revisions.createRevision(previous?._rev),
        sync: this.newSync(userId, 0),
      } as StoredTransaction;
      await this.logged(`Error saving transaction ${id} - ${transaction.name}`, table.put(row));
      stored.push(row);
    }
    return stored;
  }

  /** Marks every row of the selection deleted, with one timestamp, in one bulk write. */
  private async deleteLive(tournamentId: string, select: (table: TransactionTable) => Rows): Promise<void> {
    const { database, table } = this.target();
    const written = await writeWithRevisions(
      database,
      [table],
      () => select(table).count(),
      async (revisions) => {
        const rows = this.markedDeleted(await select(table).toArray(), revisions);
        await table.bulkPut(rows);
        return rows.length;
      },
    );
    if (written > 0) this.transactionsWritten.next(tournamentId);
  }

  private markedDeleted(rows: readonly StoredTransaction[], revisions: Revisions): StoredTransaction[] {
    const timestamp = this.clock.now();
    return rows.map((row) => ({
      ...row,
      _rev: revisions.createRevision(row._rev),
      sync: { ...row.sync, deleted: 1, timestamp },
    }));
  }

  private async markAll(transactions: readonly StoredTransaction[], deleted: 0 | 1): Promise<void> {
    const target = this.target();
    const changed = await writeWithRevisions(
      target.database,
      [target.table],
      async () => transactions.length,
      (revisions) => this.mark(target, transactions, deleted, revisions),
    );
    this.announceTournaments(changed);
  }

  /**
   * Inside a database transaction: sets the flag of each row, by `_id`, with
   * the next revision (its timestamp stays); a row already flagged so is left
   * alone; a missing row is inserted as a copy flagged so. Returns the
   * tournaments of the rows written.
   */
  private async mark(
    { table, userId }: Target,
    transactions: readonly StoredTransaction[],
    deleted: 0 | 1,
    revisions: Revisions,
  ): Promise<string[]> {
    const written: string[] = [];
    for (const transaction of transactions) {
      const stored = await table.get(transaction._id);
      if (stored?.sync.deleted === deleted) continue;
      if (stored) {
        await table.put({ ...stored, _rev: revisions.createRevision(stored._rev), sync: { ...stored.sync, deleted } });
        written.push(stored.tournamentId);
        continue;
      }
      const copy = {
        ...transactionFields(transaction),
        _rev: revisions.createRevision(),
        sync: this.newSync(userId, deleted),
      } as StoredTransaction;
      try {
        await table.put(copy);
        written.push(copy.tournamentId);
      } catch (error: unknown) {
        // A row that cannot be inserted does not hold up the others.
        this.log.error(`Error marking transaction ${transaction._id} as ${deleted ? 'deleted' : 'not deleted'}`, error);
      }
    }
    return written;
  }

  private newSync(userId: string, deleted: 0 | 1): SyncRecord {
    return { timestamp: this.clock.now(), deleted, userId, machineId: this.appState.currentMachineId };
  }

  private announceRows(rows: readonly StoredTransaction[]): void {
    for (const row of rows) this.transactionsWritten.next(row.tournamentId);
  }

  private announceTournaments(tournamentIds: readonly string[]): void {
    for (const id of new Set(tournamentIds)) this.transactionsWritten.next(id);
  }

  private async logged<T>(message: string, work: Promise<T>): Promise<T> {
    try {
      return await work;
    } catch (error: unknown) {
      this.log.error(message, error);
      throw error;
    }
  }
}
