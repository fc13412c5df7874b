import { unannouncedByCourt } from './unannounced-matches';

describe('unannouncedByCourt', () => {
  const courts = [
    { _id: 'C1', number: 1 },
    { _id: 'C3', number: 3 },
    { _id: 'C2', number: 2 },
  ] as never[];
  it.each([
    { courtIds: ['C3', 'C1', 'C2'], expected: ['C1', 'C2', 'C3'] },
    { courtIds: ['C9', 'C2'], expected: ['C2', 'C9'] },
    { courtIds: [], expected: [] },
  ])('matches on $courtIds are listed as $expected', ({ courtIds, expected }) => {
    const active = courtIds.map((courtId) => ({ courtId, matchId: `M-${courtId}` })) as never[];
    expect(unannouncedByCourt(active, courts).map((row) => row.activeMatch.courtId)).toEqual(expected);
  });
});
