import type { StoredTransaction } from '../tournament-store/stored-transaction';

/** How the conflict dialog closed: with the path to keep, or without a decision. */
export type ConflictResolutionResult =
  | { action: 'resolved'; transactions: StoredTransaction[] }
  | { action: 'cancel' };
