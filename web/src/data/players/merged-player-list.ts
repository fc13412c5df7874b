import type { DBPlayer } from './db-player';
import type { LocalDBPlayer } from './local-db-player';
import { PlayerEntryMapper } from './player-entry-mapper';
import type { PlayerItem } from './player-item';

/** Federation records by database name, each by record id. */
export type PlayerRecordIndex = ReadonlyMap<string, ReadonlyMap<string, DBPlayer>>;

/**
 * One list for searching and check-in: the user's own players, then the records of each database in the given
 * order, leaving out every record one of the own players links to (that player stands for it).
 */
export function mergedPlayerList(
  localPlayers: readonly LocalDBPlayer[],
  databases: readonly string[],
  index: PlayerRecordIndex,
): PlayerItem[] {
  const linked = new Map<string, Set<string>>();
  for (const { refs } of localPlayers) {
    for (const ref of refs) {
      let ids = linked.get(ref.source);
      if (!ids) linked.set(ref.source, (ids = new Set()));
      ids.add(ref._id);
    }
  }
  const merged = localPlayers.map(PlayerEntryMapper.fromLocalPlayer);
  for (const database of databases) {
    const hidden = linked.get(database);
    for (const record of index.get(database)?.values() ?? []) {
      if (!hidden?.has(record._id)) merged.push(PlayerEntryMapper.fromExternalPlayer(record));
    }
  }
  return merged;
}
