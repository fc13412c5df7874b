import type { EntryId, GroupStandings } from '../../../engine';

/** An entry of the source stage and its place in the ranking across groups. */
export interface RankedEntry {
  entryId: EntryId;
  rank: number;
}

export type PouleList = RankedEntry[][];

/**
 * The source stage's entries ranked place by place across its groups: every group's first in group order, then
 * every second, and so on, so no group's winner ranks below another group's last. Deactivated rows are left out.
 */
export function rankAcrossGroups(groups: readonly GroupStandings[]): RankedEntry[] {
  const rows = groups.map((group) => group.rows.filter((row) => !row.deactivated));
  const longest = Math.max(0, ...rows.map((list) => list.length));
  const ranked: RankedEntry[] = [];
  for (let place = 0; place < longest; place++) {
    for (const list of rows) {
      const row = list[place];
      if (row) ranked.push({ entryId: row.entryId, rank: ranked.length + 1 });
    }
  }
  return ranked;
}

/** The counts from 3 up to the ranking's size the engine can form poules of. */
export function validCounts(rankedCount: number, isValid: (count: number) => boolean): number[] {
  const counts: number[] = [];
  for (let count = 3; count <= rankedCount; count++) if (isValid(count)) counts.push(count);
  return counts;
}

/** "3 × 4, 1 × 3": how many poules of four and of three, the empty parts left out. */
export function structureLine(sizes: readonly number[]): string {
  return [4, 3]
    .map((size) => [sizes.filter((each) => each === size).length, size])
    .filter(([count]) => count > 0)
    .map(([count, size]) => `${count} \u00d7 ${size}`)
    .join(', ');
}

/** A poule holds 3 or 4 entries. */
export const pouleSizeValid = (poule: readonly unknown[]): boolean => poule.length >= 3 && poule.length <= 4;

/** At least one poule, each of 3 or 4. */
export const poulesValid = (poules: readonly (readonly unknown[])[]): boolean =>
  poules.length > 0 && poules.every(pouleSizeValid);

/** A copy with one entry moved, within a poule or from one to another. */
export function moveEntry(poules: PouleList, from: { poule: number; index: number }, to: { poule: number; index: number }): PouleList {
  const copy = poules.map((poule) => [...poule]);
  const [moved] = copy[from.poule].splice(from.index, 1);
  if (moved) copy[to.poule].splice(to.index, 0, moved);
  return copy;
}
