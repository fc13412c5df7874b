import { durationTree } from './duration-tree';

const round = (roundId: string, index: number, left: number) => ({
  roundId,
  index,
  numMatchesLeft: left,
  averageMatchDuration: 60_000 * (index + 1),
  duration: 600_000 * (index + 1),
});
const group = (groupId: string, rounds: unknown[]) => ({ groupId, name: groupId, averageMatchDuration: 1, averageRoundDuration: 2, rounds });
const stage = (stageId: string, disciplines: string[], groups: unknown[]) => ({
  stageId,
  name: stageId,
  averageMatchDuration: 10,
  averageRoundDuration: 20,
  groups,
  disciplines: disciplines.map((id) => ({ _id: id, name: `Name ${id}`, shortName: id })),
});

describe('durationTree', () => {
  const statistics = {
    stages: [
      stage('S1', ['D1'], [group('G1', [round('R1', 0, 0), round('R2', 1, 2)])]),
      stage('S2', ['D1', 'D2'], [group('G2', []), group('G3', [])]),
    ],
  } as never;

  it('groups the stages by discipline, one group opening on its rounds, several on their groups', () => {
    const tree = durationTree(statistics, 'match');
    expect(tree.map((discipline) => [discipline.name, discipline.stages.map((shown) => shown.key)])).toEqual([
      ['Name D1', ['S1', 'S2']],
      ['Name D2', ['S2']],
    ]);
    const [single, shared] = tree[0].stages;
    expect([single.groups.length, single.rounds.length, shared.groups.length, shared.rounds.length]).toEqual([0, 2, 2, 0]);
  });

  it.each([
    { kind: 'match' as const, stageValue: 10, rounds: [60_000, 120_000] },
    { kind: 'round' as const, stageValue: 20, rounds: [600_000, null] },
  ])('the $kind averages: a round with matches left has no round duration', ({ kind, stageValue, rounds }) => {
    const [shown] = durationTree(statistics, kind)[0].stages;
    expect([shown.duration, ...shown.rounds.map((row) => row.duration)]).toEqual([stageValue, ...rounds]);
  });

  it('names no discipline in a tournament of one', () => {
    const one = { stages: [stage('S1', ['D1'], [])] } as never;
    expect(durationTree(one, 'round').map((discipline) => discipline.name)).toEqual(['']);
  });
});
