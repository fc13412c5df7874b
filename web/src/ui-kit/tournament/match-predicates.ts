import type { Match, MatchState } from '../../engine';

/** Whether a result may be entered for a match in this state: not for a bye, nor while an entry is missing. */
export function matchResultEditable(state: MatchState): boolean {
  return state !== 'bye' && state !== 'incomplete';
}

/** Whether both sides (or more) are there and every place of a team side is taken. */
export function matchComplete(match: Pick<Match, 'entries'>): boolean {
  return (
    match.entries.length >= 2 &&
    match.entries.every((side) =>
      Array.isArray(side) ? side.length > 0 && side.every((member) => !!member) : !!side,
    )
  );
}

/** Whether a view shows the court of a match: while it runs, and while planned when unannounced courts are shown. */
export function showCourtOfMatch(state: MatchState, showUnannounced: boolean): boolean {
  return state === 'running' || (state === 'planned' && showUnannounced);
}
