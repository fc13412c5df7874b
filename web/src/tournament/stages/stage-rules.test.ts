import { TestBed } from '@angular/core/testing';

import type { StageState } from '../../engine';
import { loadEngine } from '../../engine/engine-module-loader';
import { modeCategory, modeConfig } from '../../engine/helpers/mode-config';
import { ENGINE_LOAD_TIMEOUT_MS } from '../../engine/testing/engine-load-timeout';
import { TournamentProvider } from '../../ui-kit/tournament/tournament-provider';
import { ViewStateStore } from '../view-state.store';
import type { Group, Stage } from '../../engine';
import { deletedKinds, newRoundAllowed, ownEntries, resolveView, roundListView, shownRoundEntries } from './stage-rules';

describe('the view rule', () => {
  it.each<{ state: StageState; requested: string | null; view: string }>([
    { state: 'group-creation', requested: 'main', view: 'edit-groups' },
    { state: 'group-creation', requested: null, view: 'edit-groups' },
    { state: 'running', requested: 'edit-groups', view: 'main' },
    { state: 'running', requested: 'create-elimination', view: 'create-elimination' },
    { state: 'finished', requested: 'main', view: 'main' },
    { state: 'running', requested: null, view: 'main' },
    { state: 'ready', requested: null, view: 'main' },
    { state: 'planned', requested: null, view: 'edit-groups' },
  ])('$state asked for $requested opens $view', ({ state, requested, view }) => {
    expect(resolveView(state, requested)).toBe(view);
  });
});

describe('the stage rules of the engine modes', () => {
  beforeAll(() => loadEngine(), ENGINE_LOAD_TIMEOUT_MS);

  it.each<{ what: string; mode: string; state?: StageState; rounds: number; preDraw?: boolean; allowed: boolean }>([
    { what: 'Swiss before the first round', mode: 'swiss', rounds: 0, allowed: true },
    { what: 'Swiss after the first round', mode: 'swiss', rounds: 1, allowed: true },
    { what: 'Swiss with pre-draw before the first round', mode: 'swiss', rounds: 0, preDraw: true, allowed: true },
    { what: 'Swiss with pre-draw after the first round', mode: 'swiss', rounds: 1, preDraw: true, allowed: false },
    { what: 'Swiss once finished', mode: 'swiss', state: 'finished', rounds: 1, allowed: false },
    { what: 'round robin', mode: 'round_robin', rounds: 1, allowed: true },
    { what: 'elimination', mode: 'elimination', rounds: 1, allowed: false },
  ])('"New Round" for $what: $allowed', ({ mode, state, rounds, preDraw, allowed }) => {
    const capabilities = modeConfig(mode);
    expect(newRoundAllowed({ state: state ?? 'running', capabilities, roundCount: rounds, preDrawMatches: preDraw })).toBe(allowed);
  });

  type StagePart = Pick<Stage, 'options' | 'tournamentMode'>;
  type GroupPart = Pick<Group, 'options' | 'tournamentMode'>;
  const bracket = [['a1', 'b1'], ['a2', 'b2'], ['third'], ['final']];
  const groupRounds = ownEntries(['r1', 'r2', 'third', 'final']);
  it.each<{ what: string; stage?: StagePart; group?: GroupPart; entries: string[][]; shown: string[][]; remove: boolean; last: number }>([
    {
      what: 'a whole bracket stage without its unused third-place round',
      stage: { tournamentMode: 'elimination', options: { eliminationThirdPlace: false } },
      entries: bracket,
      shown: [['a1', 'b1'], ['a2', 'b2'], ['final']],
      remove: false,
      last: 2,
    },
    {
      what: 'one group, each round its own entry, keeping the third place the group switched on',
      stage: { tournamentMode: 'elimination', options: { eliminationThirdPlace: false } },
      group: { tournamentMode: 'elimination', options: { eliminationThirdPlace: true } },
      entries: groupRounds,
      shown: [['r1'], ['r2'], ['third'], ['final']],
      remove: false,
      last: 3,
    },
    {
      what: 'one group whose own mode puts the newest round first',
      stage: { tournamentMode: 'round_robin', options: {} },
      group: { tournamentMode: 'swiss', options: {} },
      entries: groupRounds,
      shown: groupRounds,
      remove: true,
      last: 0,
    },
    {
      what: 'a group without a mode of its own, in its stage\'s mode',
      stage: { tournamentMode: 'elimination', options: {} },
      group: { options: {} },
      entries: groupRounds,
      shown: [['r1'], ['r2'], ['final']],
      remove: false,
      last: 2,
    },
    { what: 'a stage not known yet, as a round robin', entries: [['r1'], ['r2']], shown: [['r1'], ['r2']], remove: false, last: 1 },
  ])('the round list of $what', ({ stage, group, entries, shown, remove, last }) => {
    expect(roundListView(stage, group, entries, modeConfig)).toEqual({ entries: shown, removeLastRoundAllowed: remove, lastIndex: last });
  });

  it('names the kinds a forced stage deletes, each once in stage order', () => {
    const stages = ['poules', 'poules', 'elimination', 'double_elimination'].map((tournamentMode) => ({ tournamentMode }));
    expect(deletedKinds(stages, modeCategory)).toBe('poules_elimination');
    expect(deletedKinds(stages.slice(2), modeCategory)).toBe('elimination');
  });
});

describe('ViewStateStore', () => {
  const groups = [{ _id: 'g1' }, { _id: 'g2' }];
  beforeEach(() => {
    sessionStorage.clear();
    TestBed.configureTestingModule({
      providers: [{ provide: TournamentProvider, useValue: { reader: { groupsByStage: () => groups } } }],
    });
  });

  it('gives the stored group while the stage has it, else its first group', () => {
    const store = TestBed.inject(ViewStateStore);
    expect(store.getLastSelectedGroup('d1', 's1')).toBe('g1');
    store.saveLastSelectedGroup('d1', 's1', 'g2');
    expect(store.getLastSelectedGroup('d1', 's1')).toBe('g2');
    store.saveLastSelectedGroup('d1', 's1', 'gone');
    expect(store.getLastSelectedGroup('d1', 's1')).toBe('g1');
    store.saveLastSelectedGroup('d1', 's1', null);
    expect(sessionStorage.getItem('lastSelectedGroup_d1_s1')).toBeNull();
  });

  it('gives the stored discipline while it is among the given ones, else the first one', () => {
    const store = TestBed.inject(ViewStateStore);
    const disciplines = [{ _id: 'd1' }, { _id: 'd2' }];
    expect(store.getLastSelectedDiscipline('t1', disciplines)).toBe('d1');
    store.saveLastSelectedDiscipline('t1', 'd2');
    expect(store.getLastSelectedDiscipline('t1', disciplines)).toBe('d2');
    expect(store.getLastSelectedDiscipline('t1', [{ _id: 'd3' }])).toBe('d3');
    expect(store.getLastSelectedDiscipline('t1', [])).toBeUndefined();
  });

  it('gives the tree for tree modes by default and keeps a stored "list"', () => {
    const store = TestBed.inject(ViewStateStore);
    expect([store.getTreeViewState('d1', 's1', true), store.getTreeViewState('d1', 's1', false)]).toEqual(['tree', 'list']);
    store.saveTreeViewState('d1', 's1', 'list');
    expect(store.getTreeViewState('d1', 's1', true)).toBe('list');
    expect(sessionStorage.getItem('treeViewState_d1_s1')).toBe('list');
  });
});

describe('shownRoundEntries', () => {
  it.each([
    ['drops the unused third-place round', true, false, ['r1', 'r2', 'final']],
    ['keeps it when the option is on', true, true, ['r1', 'r2', 'third', 'final']],
    ['keeps every round of a mode without one', false, false, ['r1', 'r2', 'third', 'final']],
  ])('%s', (_case, extraThirdPlaceMatch, eliminationThirdPlace, expected) => {
    expect(shownRoundEntries(['r1', 'r2', 'third', 'final'], { extraThirdPlaceMatch }, eliminationThirdPlace)).toEqual(expected);
  });
});
