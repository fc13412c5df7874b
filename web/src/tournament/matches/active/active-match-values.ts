import type { EntryId } from '../../../engine/records/ids';
import type { Match, MatchSide } from '../../../engine/records/match';
import type { TournamentStatistics } from '../../../engine/records/statistics';
import type { Reannouncement } from '../../../engine/records/venue';

/** The last set of the last encounter as "a : b", a missing score counting 0. */
export function liveScore(match: Pick<Match, 'encounters'>): string {
  const sets = match.encounters.at(-1) ?? [];
  const [left, right] = sets.at(-1) ?? [null, null];
  return `${left ?? 0} : ${right ?? 0}`;
}

/** The entries a side stands for: one entry, or each player of a transient team. */
export function sideEntryIds(side: MatchSide | undefined): EntryId[] {
  if (!side) return [];
  return Array.isArray(side) ? side.filter((id): id is EntryId => !!id) : [side];
}

export interface SideReannouncement {
  readonly num: number;
  /** The time of the last call. */
  readonly time: string;
}

/** A side's calls: of the records of its entries, the one with the most; none without calls. */
export function sideReannouncement(records: readonly Reannouncement[], side: MatchSide | undefined): SideReannouncement | null {
  const ids = sideEntryIds(side);
  let most: Reannouncement | undefined;
  for (const record of records) {
    if (!ids.includes(record.entryId)) continue;
    if (!most || record.reannouncements.length > most.reannouncements.length) most = record;
  }
  const last = most?.reannouncements.at(-1);
  return most && last ? { num: most.reannouncements.length, time: last.time } : null;
}

/** The average duration a match is measured against: its group's, else its stage's, else the tournament's, else 0. */
export function averageMatchDuration(
  statistics: TournamentStatistics | null | undefined,
  match: Pick<Match, 'stageId' | 'groupId'> | null | undefined,
): number {
  if (!statistics) return 0;
  const stage = match ? statistics.stages.find((candidate) => candidate.stageId === match.stageId) : undefined;
  const group = stage?.groups.find((candidate) => candidate.groupId === match?.groupId);
  return group?.averageMatchDuration ?? stage?.averageMatchDuration ?? statistics.averageMatchDuration ?? 0;
}
