import type { TournamentMeta } from '../../engine/records/tournament-meta';
import type { TransactionChainError } from '../../engine/records/transaction';
import type { StoredTournamentMeta } from './stored-transaction';

const DATE_FIELDS = ['startTime', 'endTime', 'createdAt', 'updatedAt'] as const;

/** The summary as the list keeps it: owned by the database's user, its dates as date values. */
export function toStoredMeta(
  meta: TournamentMeta,
  ownerId: string,
  lastTransactionNumber: number,
  lastTransactionId: string,
  syncError: TransactionChainError | null,
): StoredTournamentMeta {
  const row: StoredTournamentMeta = { ...meta, ownerId, lastTransactionNumber, lastTransactionId, syncError };
  for (const field of DATE_FIELDS) {
    const value = row[field] as unknown;
    if (typeof value === 'string') row[field] = new Date(value);
  }
  return row;
}

/** Whether the stored row already says what a new save would, so writing it again is skipped. */
export function isUnchangedMeta(
  stored: StoredTournamentMeta,
  meta: TournamentMeta,
  lastTransactionNumber: number,
  lastTransactionId: string,
): boolean {
  // A row that carries an error mark is written again, so a mended chain loses it.
  return (
    !stored.syncError &&
    stored.hash === meta.hash &&
    stored.lastTransactionNumber === lastTransactionNumber &&
    stored.lastTransactionId === lastTransactionId
  );
}
