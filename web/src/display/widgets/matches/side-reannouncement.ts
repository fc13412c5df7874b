import type { MatchSide, Reannouncement } from '../../../engine';

/** The ids a side stands for: its entry, or the players of a team formed for the match. */
function sideIds(side: MatchSide | undefined): string[] {
  if (!side) return [];
  return Array.isArray(side) ? side.filter((id) => id !== null) : [side];
}

/** Of the active reannouncements of a side's entries, the one called most often; none when nobody was called. */
export function sideReannouncement(
  records: readonly Reannouncement[],
  side: MatchSide | undefined,
): Reannouncement | undefined {
  const ids = sideIds(side);
  let most: Reannouncement | undefined;
  for (const record of records) {
    if (!record.active || record.reannouncements.length === 0 || !ids.includes(record.entryId)) continue;
    if (!most || record.reannouncements.length > most.reannouncements.length) most = record;
  }
  return most;
}
