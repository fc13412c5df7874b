import type { DisciplineId, StageId } from '../../../engine';
import { loadEngine } from '../../../engine/engine-module-loader';
import { ENGINE_LOAD_TIMEOUT_MS } from '../../../engine/testing/engine-load-timeout';
import { BareTournament, bareTournament, namedPlayers, startGroup } from '../../../ui-kit/testing/bare-tournament';
import { ALL_GROUPS, ALL_ROUNDS, disciplineOptions, groupOptions, roundOptions, stageOptions } from './print-selection';

const translate = (key: string, params: Record<string, unknown> = {}) => (key === 'COMMON-TOURNAMENT-GROUP_NAME' ? `Group ${params['index']}` : key);
const COLUMNS = { columns: [], direction: 'ltr', hidePaused: false, hideRemoved: true };

describe('the print dialog choices', () => {
  let tournament: BareTournament;
  let swiss: { disciplineId: DisciplineId; stageId: StageId };
  let poules: { disciplineId: DisciplineId; stageId: StageId };

  beforeAll(async () => {
    await loadEngine();
    tournament = await bareTournament('qor:PrintChoices001');
    swiss = await startGroup(tournament, 'Singles', 'swiss', namedPlayers('S', 4));
    const { manager, persistence } = tournament;
    const discipline = await manager.addDisciplineWithStage('Doubles', 'D', 'Pools', 'single', 'poules', {}, COLUMNS);
    await manager.addEntriesToDiscipline(namedPlayers('P', 8), discipline._id);
    const [stage] = persistence.reader.stagesByDiscipline(discipline._id);
    for (const [name, members] of [['A', ['P1', 'P2', 'P3', 'P4']], ['', ['P5', 'P6', 'P7', 'P8']]] as const) {
      const group = await manager.addGroup(discipline._id, stage._id, name, {}, 'round_robin');
      await manager.assignEntriesToGroup([...members], stage._id, group._id);
    }
    await manager.startStages([stage._id], { skipGroupCreation: true });
    poules = { disciplineId: discipline._id, stageId: stage._id };
  }, ENGINE_LOAD_TIMEOUT_MS);

  afterAll(() => tournament.destroy());

  it('offers the disciplines by order and only their started stages', () => {
    const reader = tournament.persistence.reader;
    expect(disciplineOptions(reader, 'qor:PrintChoices001', translate).map((option) => option.label)).toEqual(['Singles', 'Doubles']);
    expect(stageOptions(reader, poules.disciplineId, translate)).toEqual([{ value: poules.stageId, label: 'Pools' }]);
  });

  it('offers groups only for two or more, all first, unnamed ones by number', () => {
    const reader = tournament.persistence.reader;
    expect(groupOptions(reader, swiss.stageId, 'score-sheets', translate)).toEqual([]);
    const groups = groupOptions(reader, poules.stageId, 'standings', translate);
    expect(groups.map((option) => option.label)).toEqual(['TOURNAMENT-PRINT_OPTION-ALL_GROUPS', 'A', 'Group 2']);
    expect(groups[0].value).toBe(ALL_GROUPS);
  });

  it('offers all rounds and each round index once, ascending', () => {
    const reader = tournament.persistence.reader;
    const rounds = roundOptions(reader, poules.stageId, ALL_GROUPS, (round) => `Round ${round.index + 1}`, translate);
    expect(rounds[0]).toEqual({ value: ALL_ROUNDS, label: 'TOURNAMENT-PRINT_OPTION-ALL_ROUNDS' });
    const indices = rounds.slice(1).map((option) => option.value);
    expect(indices).toEqual([...new Set(indices)].sort((a, b) => a - b));
    expect(indices.length).toBeGreaterThan(0);
  });
});
