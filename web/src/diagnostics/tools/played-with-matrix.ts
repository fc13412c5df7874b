import type { EntryId } from '../../engine/records/ids';
import type { Match, MatchSide } from '../../engine/records/match';

export interface PlayedWithRow {
  id: EntryId;
  name: string;
  matches: number;
  byes: number;
  /** Per other entry: matches in the same slot and against each other. */
  pairs: Record<EntryId, { with: number; against: number }>;
}

function slotIds(side: MatchSide): EntryId[] {
  if (side === null) return [];
  return (Array.isArray(side) ? side : [side]).filter((id): id is EntryId => id !== null);
}

/** Who played how often with and against whom in the matches, entries sorted by name. */
export function playedWithMatrix(matches: readonly Match[], nameOf: (id: EntryId) => string | undefined): PlayedWithRow[] {
  const rows = new Map<EntryId, PlayedWithRow>();
  const row = (id: EntryId) => {
    let found = rows.get(id);
    if (!found) {
      found = { id, name: nameOf(id) ?? id, matches: 0, byes: 0, pairs: {} };
      rows.set(id, found);
    }
    return found;
  };
  const pair = (from: EntryId, to: EntryId) => (row(from).pairs[to] ??= { with: 0, against: 0 });
  for (const match of matches) {
    const slots = match.entries.map(slotIds);
    for (const slot of slots) {
      for (const id of slot) {
        row(id).matches += 1;
        if (match.state === 'bye') row(id).byes += 1;
        for (const partner of slot) if (partner !== id) pair(id, partner).with += 1;
      }
    }
    const [left = [], right = []] = slots;
    for (const a of left) {
      for (const b of right) {
        pair(a, b).against += 1;
        pair(b, a).against += 1;
      }
    }
  }
  return [...rows.values()].sort((first, second) => first.name.localeCompare(second.name));
}
