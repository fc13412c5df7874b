import type { Reannouncement } from '../../../engine/records/venue';
import { averageMatchDuration, liveScore, sideReannouncement } from './active-match-values';

const calls = (entryId: string, times: string[]) =>
  ({ entryId, reannouncements: times.map((time) => ({ time, cleared: false })) }) as unknown as Reannouncement;

describe('liveScore', () => {
  it.each([
    { encounters: [[[3, 2]]], expected: '3 : 2' },
    { encounters: [[[5, 1], [2, null]]], expected: '2 : 0' },
    { encounters: [[[5, 1]], [[null, 4]]], expected: '0 : 4' },
    { encounters: [], expected: '0 : 0' },
    { encounters: [[]], expected: '0 : 0' },
  ])('$encounters shows $expected', ({ encounters, expected }) => {
    expect(liveScore({ encounters } as never)).toBe(expected);
  });
});

describe('sideReannouncement', () => {
  const records = [calls('A', ['10:00']), calls('B', ['10:01', '10:05']), calls('C', ['10:02'])];
  it.each([
    { side: 'A', expected: { num: 1, time: '10:00' } },
    { side: ['C', 'B'], expected: { num: 2, time: '10:05' } },
    { side: ['C', null], expected: { num: 1, time: '10:02' } },
    { side: 'D', expected: null },
    { side: null, expected: null },
  ])('side $side has $expected', ({ side, expected }) => {
    expect(sideReannouncement(records, side as never)).toEqual(expected);
  });

  it('a record whose calls were all cleared away counts none', () => {
    expect(sideReannouncement([calls('A', [])], 'A')).toBeNull();
  });
});

describe('averageMatchDuration', () => {
  const statistics = {
    averageMatchDuration: 300,
    stages: [{ stageId: 'S1', averageMatchDuration: 200, groups: [{ groupId: 'G1', averageMatchDuration: 100 }] }],
  } as never;
  it.each([
    { match: { stageId: 'S1', groupId: 'G1' }, expected: 100 },
    { match: { stageId: 'S1', groupId: 'G9' }, expected: 200 },
    { match: { stageId: 'S9', groupId: 'G1' }, expected: 300 },
    { match: null, expected: 300 },
  ])('$match is measured against $expected', ({ match, expected }) => {
    expect(averageMatchDuration(statistics, match as never)).toBe(expected);
  });

  it('without statistics it is 0', () => {
    expect(averageMatchDuration(null, { stageId: 'S1', groupId: 'G1' } as never)).toBe(0);
  });
});
