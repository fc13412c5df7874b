import type { Match, MatchState } from '../../engine';
import { showCourtOfMatch } from '../tournament/match-predicates';
import { sideHasEntry } from './tree-match-state';

/** One text of a box's right part; a key is translated. */
export interface ResultText {
  readonly text: string;
  readonly muted: boolean;
  readonly key?: boolean;
}

/** The right part of a box: one text per side, one text for the match, or nothing. */
export type BoxResult = { readonly halves: readonly [ResultText, ResultText] } | { readonly single: ResultText } | null;

const VS: ResultText = { text: 'COMMON-VS', muted: false, key: true };

function quickHalves(winnerSide: number): BoxResult {
  const half = (side: number): ResultText => ({ text: side === winnerSide ? 'W' : 'L', muted: side !== winnerSide });
  return { halves: [half(0), half(1)] };
}

/** What a box shows beside the names in the state it shows, with the names of the match's courts. */
export function boxResult(
  match: Match,
  state: MatchState,
  quickEntry: boolean,
  courtNames: readonly string[],
  showUnannouncedCourts: boolean,
): BoxResult {
  const courts =
    showCourtOfMatch(state, showUnannouncedCourts) && courtNames.length > 0
      ? { single: { text: courtNames.join(','), muted: false } }
      : null;
  switch (state) {
    case 'played': {
      const winner = match.winner ?? -1;
      if (quickEntry) return quickHalves(winner);
      const half = (side: number): ResultText => ({ text: String(match.points?.[side] ?? '-'), muted: side !== winner });
      return { halves: [half(0), half(1)] };
    }
    case 'running':
      return courts;
    case 'planned':
      return courts ?? { single: { ...VS, muted: true } };
    case 'bye':
      return quickEntry ? quickHalves(sideHasEntry(match.entries[0]) ? 0 : 1) : null;
    case 'skipped':
    case 'incomplete':
      return null;
    default:
      return { single: VS };
  }
}
