import type { BeforePreliminaryDecision } from '../../../../data/tournament/tournament-wizards';
import { LoggerFactory } from '../../../../engine/logging/logger-factory';
import type { Discipline } from '../../../../engine/records/competition';
import type { EntryId } from '../../../../engine/records/ids';
import type { StandingsRow } from '../../../../engine/records/standings';
import type { TournamentReader } from '../../../../engine/tournament-reader';
import type { EliminationProposal, ProposedTree } from '../wizzard-definition';

/** The preliminary by field size: a round robin for the small ones, else a Swiss drawn ahead. */
export function challengerPreliminary(numEntries: number): BeforePreliminaryDecision {
  if (numEntries <= 8) {
    // Rounds belong to the Swiss options the stage was saved with: a round robin plays all of them.
    const options = { preDrawMatches: false, numRoundsPlanned: undefined, minPlannedRounds: undefined, maxPlannedRounds: undefined };
    return { mode: 'round_robin', options, skipGroupCreation: true };
  }
  const rounds = numEntries <= 16 ? 4 : numEntries <= 24 ? 5 : 6;
  return {
    mode: 'swiss',
    options: { preDrawMatches: true, numRoundsPlanned: rounds, minPlannedRounds: rounds, maxPlannedRounds: numEntries <= 16 ? 5 : 6 },
    skipGroupCreation: true,
  };
}

export function challengerBeforePreliminary(reader: TournamentReader, stageId: string): BeforePreliminaryDecision {
  return challengerPreliminary(reader.entriesByDisciplines(reader.disciplineIdsByStage(stageId)).length);
}

/** Matches won by each active entry of the preliminary. */
export type WinsByEntry = readonly number[];

/** The knock-out divisions by field size and, for large fields, by wins in the preliminary. */
export function challengerElimination(numEntries: number, wins: WinsByEntry): EliminationProposal {
  const n = numEntries;
  if (n <= 8) return { mutable: false, mutableFields: [], trees: [tree('Finale', 1, 4, 'direct_playoffs')] };
  if (n <= 24) {
    const half = Math.floor(n / 2);
    return { mutable: false, mutableFields: ['thirdPlace'], trees: [tree('A-Division', 1, half), tree('B-Division', half + 1, n)] };
  }
  let a = wins.filter((won) => won >= 4).length;
  let b = wins.filter((won) => won === 3).length;
  if (a === 0) {
    LoggerFactory.get('OrvlChallengerWizzard').warn('No one has 4 or more wins, falling back to 3-way division');
    a = Math.floor(n / 3);
    b = Math.floor(n / 3);
  }
  const c = n - a - b;
  const divisions: [string, number, number][] = [
    ['A-Division', 1, a],
    ['B-Division', a + 1, a + b],
    ['C-Division', a + b + 1, a + b + c],
  ];
  const sizes = [a, b, c];
  return {
    mutable: false,
    mutableFields: ['thirdPlace'],
    trees: divisions.filter((_, index) => sizes[index]! > 0).map(([name, from, to]) => tree(name, from, to)),
  };
}

/** The divisions of the active entries, each counted by its row in the preliminary's standings. */
export function challengerDivisions(activeEntryIds: readonly EntryId[], rows: readonly StandingsRow[]): EliminationProposal {
  const active = new Set(activeEntryIds);
  // A row of an entry that is no longer active would ask for a place nobody holds.
  const wins = rows.filter((row) => active.has(row.entryId)).map((row) => row.matchesWon ?? 0);
  return challengerElimination(active.size, wins);
}

export function challengerBeforeElimination(
  reader: TournamentReader,
  discipline: Discipline,
  preliminaryStageId: string,
): EliminationProposal {
  // Every row of every group, paused entries included.
  const rows = reader.standingsByStageGrouped(preliminaryStageId).flatMap((group) => group.rows);
  return challengerDivisions(reader.entryIdsByDisciplineAndStage(discipline._id, preliminaryStageId), rows);
}

function tree(name: string, fromPlace: number, toPlace: number, koMode = 'elimination'): ProposedTree {
  return {
    name,
    fromPlace,
    toPlace,
    koMode,
    thirdPlace: false,
    createTeams: false,
    hasMatchConfiguration: false,
    numEncounters: 1,
    matchConfigurations: [{ draw: false, numPoints: 1, numSets: 1, quickEntry: true, name: 'Encounter 1' }],
  };
}
