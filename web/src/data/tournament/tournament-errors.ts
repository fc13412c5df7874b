import type { TransactionChainError } from '../../engine/records/transaction';

/** The store holds no live transaction of the tournament. */
export class TournamentNotInDatabaseError extends Error {
  constructor(readonly tournamentId: string) {
    super(`Tournament ${tournamentId} not in database`);
    this.name = 'TournamentNotInDatabaseError';
  }
}

/** The stored log does not form one chain, and nobody resolved it. */
export class TournamentConflictError extends Error {
  constructor(readonly error: TransactionChainError) {
    super('TournamentConflictError');
    this.name = 'TournamentConflictError';
  }
}

export const CONFLICT_RESOLUTION_CANCELLED = 'Tournament conflict resolution cancelled';
