import { beforeAll } from 'vitest';

import { calculatePouleSizes, isValidPouleCount, loadEngine, type GroupStandings, type StandingsRow } from '../../../engine';
import { ENGINE_LOAD_TIMEOUT_MS } from '../../../engine/testing/engine-load-timeout';
import { freePouleName } from '../edit-groups/group-editing';
import { moveEntry, poulesValid, rankAcrossGroups, structureLine, validCounts } from './poule-distribution';

const group = (groupId: string, ids: string[], deactivated: string[] = []): GroupStandings => ({
  groupId,
  rows: ids.map((entryId) => ({ entryId, deactivated: deactivated.includes(entryId) }) as unknown as StandingsRow),
});

describe('poule distribution', () => {
  beforeAll(() => loadEngine(), ENGINE_LOAD_TIMEOUT_MS);

  it.each([
    { name: 'one group ranks as it stands', groups: [group('g1', ['a', 'b', 'c'])], expected: ['a', 'b', 'c'] },
    {
      name: 'several groups rank place by place',
      groups: [group('g1', ['a1', 'a2', 'a3']), group('g2', ['b1', 'b2']), group('g3', ['c1', 'c2', 'c3'])],
      expected: ['a1', 'b1', 'c1', 'a2', 'b2', 'c2', 'a3', 'c3'],
    },
    { name: 'deactivated rows are left out', groups: [group('g1', ['a1', 'a2'], ['a1']), group('g2', ['b1'])], expected: ['a2', 'b1'] },
  ])('ranks across groups: $name', ({ groups, expected }) => {
    const ranked = rankAcrossGroups(groups);
    expect(ranked.map((entry) => entry.entryId)).toEqual(expected);
    expect(ranked.map((entry) => entry.rank)).toEqual(expected.map((_, index) => index + 1));
  });

  it.each([
    { ranked: 12, counts: [3, 4, 6, 7, 8, 9, 10, 11, 12] },
    { ranked: 2, counts: [] },
  ])('offers the valid counts of $ranked ranked entries', ({ ranked, counts }) => {
    expect(validCounts(ranked, isValidPouleCount)).toEqual(counts);
  });

  it.each([
    { count: 15, line: '3 \u00d7 4, 1 \u00d7 3' },
    { count: 12, line: '3 \u00d7 4' },
    { count: 6, line: '2 \u00d7 3' },
  ])('sums up $count entries as $line', ({ count, line }) => {
    expect(structureLine(calculatePouleSizes(count))).toBe(line);
  });

  it('moves an entry within a poule and across poules; a poule of five is invalid', () => {
    const entry = (id: string) => ({ entryId: id, rank: 0 });
    const poules = [['a', 'b', 'c', 'd'].map(entry), ['e', 'f', 'g', 'h'].map(entry)];
    const within = moveEntry(poules, { poule: 0, index: 0 }, { poule: 0, index: 2 });
    expect(within[0].map((each) => each.entryId)).toEqual(['b', 'c', 'a', 'd']);
    const across = moveEntry(poules, { poule: 1, index: 0 }, { poule: 0, index: 4 });
    expect(across.map((poule) => poule.map((each) => each.entryId))).toEqual([['a', 'b', 'c', 'd', 'e'], ['f', 'g', 'h']]);
    expect([poulesValid(poules), poulesValid(across), poulesValid([])]).toEqual([true, false, false]);
    expect(poules[0].map((each) => each.entryId)).toEqual(['a', 'b', 'c', 'd']);
  });

  it.each([
    { used: [], name: 'A' },
    { used: ['A', 'B', 'D'], name: 'C' },
    { used: ['A', 'B', 'C'], name: 'D' },
  ])('names a new poule $name after $used', ({ used, name }) => {
    expect(freePouleName(used)).toBe(name);
  });
});
