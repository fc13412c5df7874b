import { silenceConsole } from '../../../../data/testing/data-test-providers';
import { loadEngine } from '../../../../engine/engine-module-loader';
import { ENGINE_LOAD_TIMEOUT_MS } from '../../../../engine/testing/engine-load-timeout';
import { bareTournament, type BareTournament, namedPlayers, pastBatchWindow, startGroup } from '../../../../ui-kit/testing/bare-tournament';
import type { EliminationProposal } from '../wizzard-definition';
import { challengerBeforeElimination, challengerBeforePreliminary, challengerDivisions, challengerElimination } from './challenger-hooks';

const places = (proposal: EliminationProposal) => proposal.trees.map(({ name, fromPlace, toPlace }) => [name, fromPlace, toPlace]);
const wins = (counts: [wins: number, entries: number][]) => counts.flatMap(([won, entries]) => Array<number>(entries).fill(won));

let tournament: BareTournament;

beforeAll(async () => {
  await loadEngine();
  tournament = await bareTournament('qor:ChallengerHooks1');
}, ENGINE_LOAD_TIMEOUT_MS);
afterAll(() => tournament.destroy());
beforeEach(() => silenceConsole());

describe('the challenger preliminary', () => {
  it.each([
    [8, { mode: 'round_robin', options: { preDrawMatches: false } }],
    [9, { mode: 'swiss', options: { preDrawMatches: true, numRoundsPlanned: 4, minPlannedRounds: 4, maxPlannedRounds: 5 } }],
    [17, { mode: 'swiss', options: { preDrawMatches: true, numRoundsPlanned: 5, minPlannedRounds: 5, maxPlannedRounds: 6 } }],
    [25, { mode: 'swiss', options: { preDrawMatches: true, numRoundsPlanned: 6, minPlannedRounds: 6, maxPlannedRounds: 6 } }],
  ])('%i entries of the stage decide its mode and rounds', async (count, expected) => {
    const { manager, persistence } = tournament;
    const discipline = await manager.addDisciplineWithStage(`Field ${count}`, 'F', 'Vorrunde', 'single', 'swiss', { numRoundsPlanned: 4 }, {
      columns: [],
      direction: 'rtl',
      hidePaused: false,
      hideRemoved: true,
    });
    await manager.addEntriesToDiscipline(namedPlayers(`F${count}-`, count), discipline._id);
    const [stage] = persistence.reader.stagesByDiscipline(discipline._id);
    const decision = challengerBeforePreliminary(persistence.reader, stage!._id);
    // The rounds of the Swiss options are cleared for a round robin.
    expect(JSON.parse(JSON.stringify(decision))).toEqual({ ...expected, skipGroupCreation: true });
  });
});

describe('the challenger elimination', () => {
  it.each([
    [8, [], [['Finale', 1, 4]]],
    [23, [], [['A-Division', 1, 11], ['B-Division', 12, 23]]],
    [30, wins([[5, 2], [4, 5], [3, 9], [2, 14]]), [['A-Division', 1, 7], ['B-Division', 8, 16], ['C-Division', 17, 30]]],
    [30, wins([[3, 12], [2, 18]]), [['A-Division', 1, 10], ['B-Division', 11, 20], ['C-Division', 21, 30]]],
    [26, wins([[4, 20], [3, 6]]), [['A-Division', 1, 20], ['B-Division', 21, 26]]],
  ])('%i entries with the wins %j give the trees %j', (count, won, expected) => {
    expect(places(challengerElimination(count, won))).toEqual(expected);
  });

  it('plays the final four directly and leaves nothing to change; the divisions leave the third place open', () => {
    const small = challengerElimination(8, []);
    expect(small).toMatchObject({ mutable: false, mutableFields: [] });
    expect(small.trees[0]).toEqual({
      name: 'Finale',
      fromPlace: 1,
      toPlace: 4,
      koMode: 'direct_playoffs',
      thirdPlace: false,
      createTeams: false,
      hasMatchConfiguration: false,
      numEncounters: 1,
      matchConfigurations: [{ draw: false, numPoints: 1, numSets: 1, quickEntry: true, name: 'Encounter 1' }],
    });
    const large = challengerElimination(30, []);
    expect(large).toMatchObject({ mutable: false, mutableFields: ['thirdPlace'] });
    expect(large.trees.map((tree) => tree.koMode)).toEqual(['elimination', 'elimination', 'elimination']);
  });

  it('counts only the rows of active entries: a row left by a deactivated entry takes no place', () => {
    const active = Array.from({ length: 25 }, (_, index) => `A${index + 1}`);
    const row = (entryId: string, matchesWon: number) => ({ _id: `g_${entryId}`, groupId: 'g', entryId, matchesWon });
    const rows = [...active.map((entryId, index) => row(entryId, index < 7 ? 4 : index < 16 ? 3 : 1)), row('D1', 4)];
    expect(places(challengerDivisions(active, rows))).toEqual([['A-Division', 1, 7], ['B-Division', 8, 16], ['C-Division', 17, 25]]);
  });

  it('reads the active entries of the discipline and their wins from the preliminary', async () => {
    const { manager, persistence } = tournament;
    const reader = persistence.reader;
    const swiss = await startGroup(tournament, 'Large', 'swiss', namedPlayers('L', 26), { numRoundsPlanned: 4 });
    for (let round = 0; round < 4; round++) {
      if (round > 0) await manager.newRound(swiss.stageId);
      const open = reader.matchesByGroup(swiss.groupId).filter((match) => match.state !== 'played' && match.state !== 'bye');
      for (const match of open) await manager.saveMatchResult(match._id, [[[7, 1]]], true, []);
    }
    await pastBatchWindow();
    const [leader] = reader.standingsByStage(swiss.stageId).flat().sort((a, b) => (b.matchesWon ?? 0) - (a.matchesWon ?? 0));
    await manager.deactivateEntry(leader!.entryId, [swiss.disciplineId]);
    await pastBatchWindow();

    const others = reader.standingsByStage(swiss.stageId).flat().filter((row) => row.entryId !== leader!.entryId);
    const proposal = challengerBeforeElimination(reader, reader.disciplineById(swiss.disciplineId), swiss.stageId);
    expect(proposal).toEqual(challengerElimination(25, others.map((row) => row.matchesWon ?? 0)));
    expect(proposal.trees.at(-1)!.toPlace).toBe(25);
  }, 30_000);
});
