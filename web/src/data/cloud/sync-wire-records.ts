import type { StoredTransaction } from '../tournament-store/stored-transaction';

/** The realtime socket's payload, both ways: one tournament's stored transactions from one installation. */
export interface TransactionUpdateMessage {
  /** The sender's installation id; empty text when it has none. */
  machineId: string;
  sport: string;
  tournamentId: string;
  transactions: StoredTransaction[];
}

/** One stored transaction as the per-tournament comparison names it. */
export interface SyncTransactionRef {
  /** The transaction's internalId. */
  id: string;
  rev: string;
  basedOn: string | null;
  deleted: 0 | 1;
  /** The position in the list sent, not the transaction's own number. */
  number: number;
}

/** The cloud service's answer to a comparison: what to store here, and what it lacks. */
export interface TournamentSyncResult {
  /** Stored exactly as received. */
  newTransactions: StoredTransaction[];
  /** internalIds. */
  missingTransactions: string[];
}

/** The body that uploads what the cloud service lacks. */
export interface MissingTransactionsUpload {
  /** Empty text when none. */
  machineId: string;
  transactions: StoredTransaction[];
}
