import type { Entry, EntryAssignment, EntryId, Match, MatchSide, Stage, StageId, StandingsRow, TournamentReader } from '../../engine';
import type { PlayerNameSearchItem } from '../../search/search-item';
import { SearchItems } from '../../search/search-items';
import { createSearchSource, SearchSource } from '../../search/search-source';

export const TOURNAMENT_ENTRIES_SOURCE_ID = 'tournament-entries';

/** Every entry with an assignment in the tournament, once, as the participant search finds it. */
export function tournamentEntryItems(reader: TournamentReader, teamName: (entry: Entry) => string): PlayerNameSearchItem[] {
  const seen = new Set<EntryId>();
  const items: PlayerNameSearchItem[] = [];
  for (const assignment of reader.assignments(reader.tournamentId())) {
    if (seen.has(assignment.entryId)) continue;
    seen.add(assignment.entryId);
    const entry = reader.entryOrNullById(assignment.entryId);
    if (!entry || entry.type === 'pre-registration-no-partner') continue;
    const item = entry.type === 'team' ? SearchItems.fromIdAndName(entry._id, teamName(entry), 'team') : SearchItems.fromEntry(entry);
    items.push({ ...item, showDbIcon: false });
  }
  return items;
}

export function tournamentEntrySource(reader: TournamentReader, teamName: (entry: Entry) => string): SearchSource {
  return createSearchSource(TOURNAMENT_ENTRIES_SOURCE_ID, tournamentEntryItems(reader, teamName));
}

/** The entry's assignment in the stage: its own, or, for a player, his team's. */
export function assignmentInStage(reader: TournamentReader, entryId: EntryId, stageId: StageId): EntryAssignment | undefined {
  const assignments = reader.assignmentsByEntryIds(reader.tournamentId(), [entryId]).filter((a) => a.stageId === stageId);
  return assignments.find((assignment) => assignment.entryId === entryId) ?? assignments[0];
}

const holds = (side: MatchSide | undefined, ids: readonly EntryId[]) =>
  Array.isArray(side) ? side.some((id) => id !== null && ids.includes(id)) : side != null && ids.includes(side);

const swapped = <T>(pair: readonly T[]): T[] => [pair[1], pair[0], ...pair.slice(2)];

/** The match seen from the entry's side: the entry on the left, scores and winner turned with it. */
export function normalisedLeft(match: Match, ids: readonly EntryId[]): Match {
  if (holds(match.entries[0], ids) || !holds(match.entries[1], ids)) return match;
  return {
    ...match,
    entries: swapped(match.entries),
    encounters: match.encounters.map((sets) => sets.map((set) => [set[1], set[0]])),
    ...(match.points ? { points: [match.points[1], match.points[0]] as [number, number] } : {}),
    ...(match.winner === 0 || match.winner === 1 ? { winner: 1 - match.winner } : {}),
  };
}

const UPCOMING = new Set(['running', 'planned', 'open', 'paused', 'incomplete']);

export interface StageMatches {
  /** Running, planned, open, paused and incomplete, latest round first. */
  next: Match[];
  /** Played, bye and skipped, latest round first. */
  previous: Match[];
}

/** The entry's matches in the stage, with those of its assignment's entry (a player's team). */
export function entryMatchesInStage(reader: TournamentReader, entryId: EntryId, stageId: StageId): StageMatches {
  const assignment = assignmentInStage(reader, entryId, stageId);
  if (!assignment) return { next: [], previous: [] };
  const ids = [...new Set([assignment.entryId, entryId])];
  const matches = reader
    .matchesByEntryAndStage(ids, stageId)
    .map((match) => normalisedLeft(match, ids))
    .sort((a, b) => b.roundOrder - a.roundOrder || a.order - b.order);
  return {
    next: matches.filter((match) => UPCOMING.has(match.state)),
    previous: matches.filter((match) => !UPCOMING.has(match.state)),
  };
}

/** The standings row of the entry's assignment in the stage. */
export function entryStandingsInStage(reader: TournamentReader, entryId: EntryId, stageId: StageId): StandingsRow | undefined {
  const assignment = assignmentInStage(reader, entryId, stageId);
  return assignment ? reader.standingsEntryInStage(assignment.entryId, stageId)[0] : undefined;
}

export interface StandingsCell {
  column: string;
  /** A translation key. */
  header: string;
  text: string;
}

const DETAIL_COLUMNS: readonly [string, number][] = [
  ['bh1', 2],
  ['averageBh1', 2],
  ['bh2', 2],
  ['averageBh2', 2],
  ['matches', 0],
  ['matchesDraw', 0],
  ['matchesLost', 0],
  ['matchesWon', 0],
];

function formatted(value: unknown, decimals: number): string {
  const number = typeof value === 'number' ? value : 0;
  return number.toFixed(decimals);
}

/** The place shown in front: "-" while there is none. */
export function placeText(row: StandingsRow | undefined): string {
  return row?.rank ? String(row.rank) : '-';
}

/** The columns of the standings row: the main points column of the stage's mode, then the details. */
export function standingsCells(row: StandingsRow, stage: Stage): StandingsCell[] {
  const main: [string, number] = stage.tournamentMode === 'monster_dyp' ? ['correctedPointsPerMatch', 2] : ['points', 0];
  return [main, ...DETAIL_COLUMNS].map(([column, decimals]) => ({
    column,
    header: `STANDINGS-TABLE_HEAD_${column}`,
    text: formatted(row[column], decimals),
  }));
}

/** A tab index kept where it was, within the tabs there are now. */
export function keptTabIndex(index: number, count: number): number {
  return Math.max(0, Math.min(index, count - 1));
}
