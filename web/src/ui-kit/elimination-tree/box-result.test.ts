import type { Match, MatchState } from '../../engine';
import { boxResult } from './box-result';
import { treeMatch } from './testing/tree-rounds';
import { treeBoxClickable, treeMatchState } from './tree-match-state';

const match = (state: MatchState, changes: Partial<Match> = {}) => ({ ...treeMatch('m', 'r', ['a', 'b'], state), ...changes });
const halves = (...texts: [string, boolean][]) => ({ halves: texts.map(([text, muted]) => ({ text, muted })) });

describe('an elimination box', () => {
  it.each([
    { case: 'a played match', match: match('played', { winner: 1, points: [3, 7] }), quick: false, result: halves(['3', true], ['7', false]) },
    { case: 'a played quick entry', match: match('played', { winner: 0 }), quick: true, result: halves(['W', false], ['L', true]) },
    { case: 'a draw', match: match('played', { winner: -1, points: [1, 1] }), quick: false, result: halves(['1', true], ['1', true]) },
    { case: 'points not entered', match: match('played', { winner: 0 }), quick: false, result: halves(['-', false], ['-', true]) },
    { case: 'a running match on two courts', match: match('running'), courts: ['T1', 'T2'], result: { single: { text: 'T1,T2', muted: false } } },
    { case: 'a running match without court', match: match('running'), result: null },
    { case: 'a planned match', match: match('planned'), courts: ['T1'], result: { single: { text: 'COMMON-VS', muted: true, key: true } } },
    {
      case: 'a planned match showing unannounced courts',
      match: match('planned'),
      courts: ['T1'],
      unannounced: true,
      result: { single: { text: 'T1', muted: false } },
    },
    { case: 'a bye', match: match('bye', { entries: ['a'] }), result: null },
    { case: 'a bye in quick entry', match: match('bye', { entries: ['a'] }), quick: true, result: halves(['W', false], ['L', true]) },
    {
      case: 'a bye without a first entry in quick entry',
      match: match('bye', { entries: [null, 'b'] }),
      quick: true,
      result: halves(['L', true], ['W', false]),
    },
    { case: 'a skipped match', match: match('skipped'), result: null },
    { case: 'an open match', match: match('open'), result: { single: { text: 'COMMON-VS', muted: false, key: true } } },
    { case: 'an open match waiting for an entry', match: match('open', { entries: ['a', null] }), result: null },
  ])('shows $case', ({ match: shown, quick = false, courts = [], unannounced = false, result }) => {
    expect(boxResult(shown, treeMatchState(shown), quick, courts, unannounced)).toEqual(result);
  });

  it.each([
    { entries: ['a', 'b'], state: 'open', shown: 'open', clickable: true },
    { entries: ['a', null], state: 'open', shown: 'incomplete', clickable: false },
    { entries: [['p1', null], 'b'], state: 'planned', shown: 'incomplete', clickable: false },
    { entries: ['a'], state: 'bye', shown: 'bye', clickable: false },
    { entries: ['a', null], state: 'played', shown: 'played', clickable: true },
    { entries: ['a', null], state: 'skipped', shown: 'skipped', clickable: true },
  ] as const)('shows $state with $entries as $shown', ({ entries, state, shown, clickable }) => {
    const box = match(state, { entries: entries as unknown as Match['entries'] });
    expect(treeMatchState(box)).toBe(shown);
    expect(treeBoxClickable(box, true)).toBe(clickable);
    expect(treeBoxClickable(box, false)).toBe(false);
  });
});
