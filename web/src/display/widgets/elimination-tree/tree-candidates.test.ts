import { describe, expect, it } from 'vitest';

import type { Discipline, Group, Stage } from '../../../engine';
import { nextShownTree, type ShownTree, treeCandidates } from './tree-candidates';

const stage = (id: string, mode: string, disciplineIds: string[]) =>
  ({ _id: id, tournamentMode: mode, disciplineIds }) as unknown as Stage;
const group = (id: string, stageId: string, tournamentMode?: string) =>
  ({ _id: id, stageId, tournamentMode }) as unknown as Group;
const discipline = (id: string, finished = false) => ({ _id: id, finished }) as unknown as Discipline;

describe('treeCandidates', () => {
  const stages = new Map([
    ['ko', stage('ko', 'elimination', ['a'])],
    ['double', stage('double', 'double_elimination', ['b'])],
    ['rr', stage('rr', 'round_robin', ['a'])],
    ['done', stage('done', 'elimination', ['c'])],
    ['shared', stage('shared', 'elimination', ['a', 'c'])],
  ]);

  it('keeps knock-out groups of stages with a discipline still going', () => {
    const groups = [
      group('g1', 'ko'),
      group('g2', 'double'),
      group('g3', 'rr'),
      group('g4', 'rr', 'elimination'),
      group('g5', 'done'),
      group('g6', 'shared'),
      group('g7', 'missing'),
    ];
    const candidates = treeCandidates(groups, (id) => stages.get(id), [discipline('a'), discipline('b'), discipline('c', true)]);
    expect(candidates.map((candidate) => candidate._id)).toEqual(['g1', 'g2', 'g4', 'g6']);
  });
});

describe('nextShownTree', () => {
  it.each<[string, string[], ShownTree | undefined, boolean, ShownTree | undefined]>([
    ['the first at the start', ['a', 'b'], undefined, false, { groupId: 'a', index: 0 }],
    ['nothing without candidates', [], { groupId: 'a', index: 0 }, false, undefined],
    ['the shown one while it stays', ['x', 'a', 'b'], { groupId: 'a', index: 0 }, false, { groupId: 'a', index: 1 }],
    ['the one at its place when it leaves', ['a', 'c', 'd'], { groupId: 'b', index: 1 }, false, { groupId: 'c', index: 1 }],
    ['the first when it was the last', ['a', 'b'], { groupId: 'c', index: 2 }, false, { groupId: 'a', index: 0 }],
    ['the next on rotation', ['a', 'b', 'c'], { groupId: 'b', index: 1 }, true, { groupId: 'c', index: 2 }],
    ['the first after the last', ['a', 'b', 'c'], { groupId: 'c', index: 2 }, true, { groupId: 'a', index: 0 }],
    ['the same with one candidate', ['a'], { groupId: 'a', index: 0 }, true, { groupId: 'a', index: 0 }],
  ])('shows %s', (_case, candidates, shown, rotate, expected) => {
    expect(nextShownTree(candidates, shown, rotate)).toEqual(expected);
  });
});
