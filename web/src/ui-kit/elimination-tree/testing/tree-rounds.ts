import type { Match, MatchState } from '../../../engine';

/** A match of round `roundId` for the layout tests: only what the layouts read. */
export function treeMatch(id: string, roundId: string, entries: Match['entries'], state: MatchState = 'open'): Match {
  return {
    _id: id,
    tournamentId: 't',
    stageId: 's',
    groupId: 'g',
    roundId,
    roundOrder: 0,
    order: 0,
    entries,
    entryIds: [],
    state,
    encounters: [],
    confirmations: [],
    adminConfirmation: false,
  };
}

/** Rounds of the given match counts, each match between two entries; round r's match i is "<r>-<i>". */
export function treeRounds(counts: readonly number[], names: readonly string[] = counts.map((_, r) => `r${r}`)): Match[][] {
  return counts.map((count, round) =>
    Array.from({ length: count }, (_, index) =>
      treeMatch(`${names[round]}-${index}`, names[round], [`${names[round]}-${index}a`, `${names[round]}-${index}b`]),
    ),
  );
}
