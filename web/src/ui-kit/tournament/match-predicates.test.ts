import { MatchSide, MatchState } from '../../engine';
import { matchComplete, matchResultEditable, showCourtOfMatch } from './match-predicates';

const states: MatchState[] = ['open', 'planned', 'running', 'paused', 'played', 'bye', 'skipped', 'incomplete'];

describe('match predicates', () => {
  it('lets results be entered except for byes and matches still missing an entry', () => {
    expect(states.filter(matchResultEditable)).toEqual(['open', 'planned', 'running', 'paused', 'played', 'skipped']);
  });

  it.each<{ entries: MatchSide[]; complete: boolean }>([
    { entries: ['a', 'b'], complete: true },
    { entries: [['a', 'b'], ['c', 'd']], complete: true },
    { entries: ['a'], complete: false },
    { entries: ['a', null], complete: false },
    { entries: ['a', ''], complete: false },
    { entries: ['a', []], complete: false },
    { entries: ['a', ['c', null]], complete: false },
  ])('calls $entries complete: $complete', ({ entries, complete }) => {
    expect(matchComplete({ entries })).toBe(complete);
  });

  it('shows the court of a running match, and of a planned one when unannounced courts are shown', () => {
    expect(states.filter((state) => showCourtOfMatch(state, false))).toEqual(['running']);
    expect(states.filter((state) => showCourtOfMatch(state, true))).toEqual(['planned', 'running']);
  });
});
