import type { LocalDBPlayer } from './local-db-player';
import type { PlayerPatch } from './local-player-db.service';
import type { PlayerRecordIndex } from './merged-player-list';

/**
 * What the federation records change in the own players linked to them (by the first link): the names, an empty
 * one clearing the player's, and the categories when they differ as sets. Records without any name are skipped.
 */
export function federationPatches(players: readonly LocalDBPlayer[], index: PlayerRecordIndex): PlayerPatch[] {
  const patches: PlayerPatch[] = [];
  for (const player of players) {
    const [ref] = player.refs;
    const record = ref && index.get(ref.source)?.get(ref._id);
    if (!record || (!record.firstName && !record.lastName)) continue;
    const patch: Partial<LocalDBPlayer> = {};
    if (record.firstName !== (player.firstName ?? '')) patch.firstName = record.firstName;
    if (record.lastName !== (player.lastName ?? '')) patch.lastName = record.lastName;
    if (!sameAsSorted(record.categories, player.categories)) patch.categories = [...record.categories];
    if (Object.keys(patch).length > 0) patches.push({ id: player._id, patch });
  }
  return patches;
}

function sameAsSorted(a: readonly string[], b: readonly string[]): boolean {
  if (a.length !== b.length) return false;
  const [sortedA, sortedB] = [[...a].sort(), [...b].sort()];
  return sortedA.every((item, index) => item === sortedB[index]);
}
