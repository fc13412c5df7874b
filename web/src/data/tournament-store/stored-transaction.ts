import type { TournamentMeta } from '../../engine/records/tournament-meta';
import type { Transaction, TransactionChainError } from '../../engine/records/transaction';

/** Who wrote a stored row and when; `deleted` is a number because it is part of the index. */
export interface SyncRecord {
  /** Server-corrected milliseconds of the write that created or deleted the row. */
  timestamp: number;
  deleted: 0 | 1;
  /** The user the database belongs to, or "anonymous". */
  userId: string;
  machineId: string;
}

/** A transaction as stored and synchronised: never removed, only marked deleted. */
export interface StoredTransaction extends Transaction {
  _id: string;
  internalId: string;
  /** "<counter>-<64 hex digits>", a new one at every rewrite. */
  _rev: string;
  sync: SyncRecord;
}

/** The tournament list's summary row of one tournament. */
export interface StoredTournamentMeta extends TournamentMeta {
  /** The user the database belongs to, or "anonymous". */
  ownerId: string;
  lastTransactionNumber: number;
  /** The internalId of the last transaction applied. */
  lastTransactionId: string;
  /** Set while the stored log does not form one valid chain. */
  syncError: TransactionChainError | null;
  startTime?: Date | null;
  endTime?: Date | null;
  createdAt?: Date;
  updatedAt?: Date;
}

/** One tournament's log as a file: the dump export, the import, the tournament in an error report. */
export interface TransactionLogDump {
  /** The meta row's name, or "tournament-dump". */
  name: string;
  meta?: StoredTournamentMeta;
  /** The live rows in ascending number, with their _rev and sync. */
  transactions: StoredTransaction[];
}

export const ANONYMOUS_USER_ID = 'anonymous';
