import { TestBed } from '@angular/core/testing';

import { loadEngine } from '../../../engine/engine-module-loader';
import { ENGINE_LOAD_TIMEOUT_MS } from '../../../engine/testing/engine-load-timeout';
import {
  BareTournament,
  bareTournament,
  namedPlayers,
  pastBatchWindow,
  providePresentationOf,
} from '../../../ui-kit/testing/bare-tournament';
import { provideEnglishTranslations } from '../../../ui-kit/testing/english-translations';
import { StandingsTableComponent } from './standings-table.component';

const CONFIG = {
  columns: [{ _id: 'points', sort: true, visible: true }],
  direction: 'rtl' as const,
  hidePaused: false,
  hideRemoved: true,
};

describe('app-standings-table', () => {
  let tournament: BareTournament;
  let disciplineId: string;
  let stageId: string;

  // A stage of two knock-out groups of two.
  beforeAll(async () => {
    await loadEngine();
    tournament = await bareTournament('qor:GroupCup00001');
    const { manager } = tournament;
    disciplineId = (await manager.addDisciplineWithStage('Singles', 'S', 'Main', 'single', 'swiss', {}, CONFIG))._id;
    await manager.addEntriesToDiscipline(namedPlayers('P', 4), disciplineId);
    const seeds = [
      { name: 'A', tournamentMode: 'elimination', seed: [['P1', 'P2']] },
      { name: 'B', tournamentMode: 'elimination', seed: [['P3', 'P4']] },
    ];
    stageId = (await manager.createStageFromSeeds(disciplineId, 'Finals', CONFIG, seeds))._id;
    await pastBatchWindow();
  }, ENGINE_LOAD_TIMEOUT_MS);

  afterAll(() => tournament.destroy());

  it('keeps the chosen group while the stage lists it, else shows the first', async () => {
    TestBed.configureTestingModule({
      providers: [
        provideEnglishTranslations(),
        ...providePresentationOf(tournament),
      ],
    });
    const fixture = TestBed.createComponent(StandingsTableComponent);
    fixture.componentRef.setInput('stageId', stageId);
    fixture.detectChanges();
    const element = fixture.nativeElement as HTMLElement;
    const shown = () => {
      fixture.detectChanges();
      return {
        tabs: [...element.querySelectorAll('qor-tab')].map((tab) => [tab.textContent?.trim(), tab.classList.contains('qor-tab-active')]),
        names: [...element.querySelectorAll('tbody td.name')].map((cell) => cell.textContent?.trim()),
      };
    };
    expect(shown()).toEqual({ tabs: [['1', true], ['2', false]], names: ['P 1', 'P 2'] });

    element.querySelectorAll<HTMLElement>('qor-tab')[1].click();
    expect(shown()).toEqual({ tabs: [['1', false], ['2', true]], names: ['P 3', 'P 4'] });

    // The list comes again, with one more group: the chosen one stays.
    const added = await tournament.manager.addGroup(disciplineId, stageId, 'C', {}, 'elimination');
    await pastBatchWindow();
    expect(shown().tabs).toEqual([['1', false], ['2', true], ['3', false]]);
    expect(shown().names).toEqual(['P 3', 'P 4']);

    const [, second] = tournament.persistence.reader.groupsByStage(stageId);
    await tournament.manager.removeGroup(second._id);
    await pastBatchWindow();
    // The groups are numbered again.
    expect(shown()).toEqual({ tabs: [['1', true], ['2', false]], names: ['P 1', 'P 2'] });
    await tournament.manager.removeGroup(added._id);
    await pastBatchWindow();
    expect(shown()).toEqual({ tabs: [], names: ['P 1', 'P 2'] });
  });
});
