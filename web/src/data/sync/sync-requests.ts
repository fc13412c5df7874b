import type { SyncTransactionRef } from '../cloud/sync-wire-records';
import type { StoredTransaction } from '../tournament-store/stored-transaction';
import type { TournamentDbService } from '../tournament-store/tournament-db.service';

/**
 * The tournament list's body: for every tournament with a meta row and a
 * live transaction, in ascending order of tournament id, the `_id` of its
 * newest live transaction, ":" and the count of all its rows, deleted ones
 * included, so a deletion alone also tells the service the tournament changed.
 */
export async function tournamentListBody(store: TournamentDbService): Promise<string[]> {
  const entries: { tournamentId: string; text: string }[] = [];
  for (const { _id: tournamentId } of await store.listTournamentMeta()) {
    const latest = await store.getLatestTransaction(tournamentId);
    if (latest === undefined) continue;
    entries.push({ tournamentId, text: `${latest._id}:${await store.getTransactionCount(tournamentId)}` });
  }
  return entries.sort((a, b) => a.tournamentId.localeCompare(b.tournamentId)).map((entry) => entry.text);
}

/** The comparison's body: every row as read (live ones first), numbered by its position in this list. */
export function syncTransactionRefs(rows: readonly StoredTransaction[]): SyncTransactionRef[] {
  return rows.map((row, position) => ({
    id: row.internalId,
    rev: row._rev,
    basedOn: row.basedOn ?? null,
    deleted: row.sync.deleted,
    number: position,
  }));
}
