import type { Entry, Match, MatchId, MatchSide } from '../../../engine';

/**
 * The rounds of a test round as matches the tree can lay out: a new team shows its members, one side is a bye, an
 * empty side keeps the match planned. Nothing of it is stored.
 */
export function previewMatches(rounds: readonly (readonly MatchSide[][])[], newEntries: readonly Entry[]): Match[][] {
  const teams = new Map(newEntries.filter((entry) => entry.type === 'team').map((entry) => [entry._id, entry.players ?? []]));
  const shown = (side: MatchSide): MatchSide => (typeof side === 'string' && teams.has(side) ? [...teams.get(side)!] : side);
  return rounds.map((round, roundIndex) =>
    round.map((slots, matchIndex) => {
      const entries = slots.map(shown);
      const filled = entries.filter((side) => side !== null && !(Array.isArray(side) && side.length === 0));
      const state = entries.length === 1 ? 'bye' : entries.length === 0 || filled.length < entries.length ? 'planned' : 'open';
      return {
        _id: `${roundIndex}-${matchIndex}` as MatchId,
        roundOrder: roundIndex,
        order: matchIndex,
        entries,
        entryIds: filled.flatMap((side) => (Array.isArray(side) ? side.filter((id) => id !== null) : [side])),
        state,
        encounters: [],
        confirmations: [],
        adminConfirmation: true,
      } as unknown as Match;
    }),
  );
}
