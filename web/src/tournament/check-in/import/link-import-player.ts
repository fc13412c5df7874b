import { LOCAL_PLAYER_DB } from '../../../data/players/player-db-names';
import type { PlayerItem } from '../../../data/players/player-item';
import type { ImportPlayer } from './import-rows';
import { nameKeys, normalisedId, type PlayerDbIndex } from './player-db-index';

export type PlayerLink =
  | { state: 'linked'; player: PlayerItem; via: 'id' | 'name' | 'manual' }
  | { state: 'id-not-found'; id: string }
  | { state: 'unlinked' };

export type LinkedImportPlayer = ImportPlayer & { link: PlayerLink };

const UNLINKED: PlayerLink = { state: 'unlinked' };

function candidates(player: ImportPlayer, index: PlayerDbIndex): PlayerItem[] {
  const found = new Set<PlayerItem>();
  for (const text of [player.raw, `${player.firstName} ${player.lastName}`]) {
    for (const key of nameKeys(text)) for (const candidate of index.byName.get(key) ?? []) found.add(candidate);
  }
  return [...found];
}

/**
 * A player's record: by the id given in the input (even with linking by name off), else by name when exactly one
 * record has it, or exactly one of the user's own players among several; anything else might be the wrong person.
 */
export function linkImportPlayer(player: ImportPlayer, index: PlayerDbIndex, linkByName: boolean): PlayerLink {
  if (player.explicitId !== undefined) {
    const found = index.byId.get(normalisedId(player.explicitId));
    return found ? { state: 'linked', player: found, via: 'id' } : { state: 'id-not-found', id: player.explicitId };
  }
  if (!linkByName) return UNLINKED;
  const found = candidates(player, index);
  if (found.length === 1) return { state: 'linked', player: found[0], via: 'name' };
  const own = found.filter((candidate) => candidate.source === LOCAL_PLAYER_DB);
  return own.length === 1 ? { state: 'linked', player: own[0], via: 'name' } : UNLINKED;
}
