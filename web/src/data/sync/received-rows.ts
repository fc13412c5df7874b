import type { Logger } from '../../engine/logging/logger';
import type { StoredTransaction } from '../tournament-store/stored-transaction';

/** The received rows of the tournament; rows of any other are dropped, they would be stored under it unasked. */
export function rowsOfTournament(
  rows: readonly StoredTransaction[],
  tournamentId: string,
  log: Logger,
): StoredTransaction[] {
  const own = rows.filter((row) => row.tournamentId === tournamentId);
  if (own.length < rows.length) {
    const foreign = rows.filter((row) => row.tournamentId !== tournamentId).map((row) => row._id);
    log.warn(`Dropped received transactions that are not of tournament ${tournamentId}:`, foreign);
  }
  return own;
}
