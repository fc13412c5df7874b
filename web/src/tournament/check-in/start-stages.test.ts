import type { TournamentService } from '../../data/tournament/tournament.service';
import type { TournamentWizards } from '../../data/tournament/tournament-wizards';
import { PlayerEntryMapper } from '../../data/players/player-entry-mapper';
import { loadEngine } from '../../engine/engine-module-loader';
import { ENGINE_LOAD_TIMEOUT_MS } from '../../engine/testing/engine-load-timeout';
import { type BareTournament, bareTournament } from '../../ui-kit/testing/bare-tournament';
import { startChosenStages } from './start-stages';

const COLUMNS = { columns: [], direction: 'rtl' as const, hidePaused: false, hideRemoved: false };
const player = (id: string) => PlayerEntryMapper.toEntry({ _id: id, firstName: id, lastName: 'X', categories: [], type: 'player' });

describe('startChosenStages', () => {
  let tournament: BareTournament;
  const stageIds: string[] = [];

  beforeAll(async () => {
    await loadEngine();
    tournament = await bareTournament('qor:StartStages01');
    for (const shortName of ['A', 'B', 'C']) {
      const discipline = await tournament.manager.addDisciplineWithStage(shortName, shortName, 'Main', 'single', 'swiss', {}, COLUMNS);
      if (shortName !== 'C') await tournament.manager.addEntriesToDiscipline(['1', '2', '3', '4'].map((n) => player(`${shortName}${n}`)), discipline._id);
      stageIds.push(tournament.provider.reader.stagesByDiscipline(discipline._id)[0]._id);
    }
  }, ENGINE_LOAD_TIMEOUT_MS);
  afterAll(() => tournament.destroy());

  /** The service's starting calls as text, on the real reader and manager. */
  function startWith(hooked: boolean) {
    const calls: string[] = [];
    const { reader } = tournament.provider;
    const service = {
      reader,
      manager: tournament.manager,
      tournamentId: reader.tournamentId(),
      finishCheckInForStage: async (id: string, navigate: boolean) => calls.push(`finish ${stageIds.indexOf(id)} ${navigate}`),
      startStages: async (ids: string[]) => calls.push(`start ${ids.map((id) => stageIds.indexOf(id)).join(',')}`),
      navigate: { toDisciplineMain: async (_discipline: string, stage: string) => calls.push(`main ${stageIds.indexOf(stage)}`) },
    } as unknown as TournamentService;
    const wizards = { getBeforePreliminaryHook: () => (hooked ? () => undefined : undefined) } as unknown as TournamentWizards;
    return { calls, run: (ids: string[]) => startChosenStages(service, wizards, ids) };
  }

  it.each([
    [true, ['finish 1 false', 'finish 0 false', 'main 1']],
    [false, ['start 1,0', 'main 1']],
  ])('with the wizard hook %s, the chosen stages start so: %j', async (hooked, expected) => {
    const { calls, run } = startWith(hooked);
    await run([stageIds[1], stageIds[0]]);
    expect(calls).toEqual(expected);
  });

  it('starts none when one chosen stage has too few entries', async () => {
    const { calls, run } = startWith(true);
    await expect(run([stageIds[0], stageIds[2]])).rejects.toThrow();
    expect(calls).toEqual([]);
  });
});
