import type { DBPlayer } from '../data/players/db-player';
import type { LocalDBPlayer, PlayerRef } from '../data/players/local-db-player';
import { LOCAL_PLAYER_DB } from '../data/players/player-db-names';
import type { PlayerItem } from '../data/players/player-item';

/** What the details panel needs of the player databases. */
export interface PlayerRecordLookup {
  getPlayer(source: string, id: string): LocalDBPlayer | DBPlayer | undefined;
  getLocalPlayerByRefs(refs: readonly PlayerRef[]): LocalDBPlayer | undefined;
  /** The organisation databases that are loaded. */
  loadedExternalDatabases: readonly string[];
}

export interface DbPlayerDetailsView {
  /** The names in the heading: the record, else the item itself. */
  shown: { firstName?: string; lastName?: string };
  local?: LocalDBPlayer;
  federation?: DBPlayer;
  /** The local player's record is not in its database, which is loaded. */
  federationMissing: boolean;
}

const isLocal = (record: LocalDBPlayer | DBPlayer): record is LocalDBPlayer => record.source === LOCAL_PLAYER_DB;

/** The local player and the federation record behind a search result. */
export function dbPlayerDetailsView(item: PlayerItem, lookup: PlayerRecordLookup): DbPlayerDetailsView {
  const record = item.source === undefined ? undefined : lookup.getPlayer(item.source, item._id);
  if (!record) return { shown: item, federationMissing: false };
  if (!isLocal(record)) {
    const local = lookup.getLocalPlayerByRefs([{ source: record.source, _id: record._id }]);
    return { shown: record, federation: record, federationMissing: false, ...(local ? { local } : {}) };
  }
  const [ref] = record.refs;
  const federation = ref ? lookup.getPlayer(ref.source, ref._id) : undefined;
  if (federation && !isLocal(federation)) return { shown: record, local: record, federation, federationMissing: false };
  const federationMissing = ref !== undefined && lookup.loadedExternalDatabases.includes(ref.source);
  return { shown: record, local: record, federationMissing };
}
