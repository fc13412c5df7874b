import type { Match, MatchSide, MatchState } from '../../engine';
import { matchComplete, matchResultEditable } from '../tournament/match-predicates';

const SETTLED: readonly MatchState[] = ['played', 'bye', 'skipped'];

/** The state a tree shows: `incomplete` for a match still waiting for an entry, else the match's own. */
export function treeMatchState(match: Match): MatchState {
  return SETTLED.includes(match.state) || matchComplete(match) ? match.state : 'incomplete';
}

/** Whether a click on the match's box asks for its result. */
export function treeBoxClickable(match: Match, clickEnabled: boolean): boolean {
  return clickEnabled && matchResultEditable(treeMatchState(match));
}

/** Whether a side holds an entry, or at least one player of a drawn team. */
export function sideHasEntry(side: MatchSide | undefined): side is NonNullable<MatchSide> {
  return Array.isArray(side) ? side.some((member) => !!member) : !!side;
}
