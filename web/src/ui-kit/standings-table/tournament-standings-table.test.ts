import { TestBed } from '@angular/core/testing';
import { TranslateService } from '@ngx-translate/core';
import { BehaviorSubject } from 'rxjs';

import type { StandingsConfig } from '../../engine';
import { loadEngine } from '../../engine/engine-module-loader';
import { ENGINE_LOAD_TIMEOUT_MS } from '../../engine/testing/engine-load-timeout';
import {
  BareTournament,
  bareTournament,
  namedPlayers,
  pastBatchWindow,
  providePresentationOf,
  StartedGroup,
  startGroup,
} from '../testing/bare-tournament';
import { provideEnglishTranslations } from '../testing/english-translations';
import { TournamentStandingsTableComponent } from './tournament-standings-table.component';

const CONFIG: StandingsConfig = {
  columns: [
    { _id: 'points', sort: true, visible: true },
    { _id: 'pointsPerMatch', sort: false, visible: true },
    { _id: 'matches', sort: false, visible: true },
    { _id: 'lives', sort: true, visible: true },
  ],
  direction: 'rtl',
  hidePaused: false,
  hideRemoved: true,
};

describe('qor-tournament-standings-table', () => {
  let tournament: BareTournament;
  let swiss: StartedGroup;

  beforeAll(async () => {
    await loadEngine();
    tournament = await bareTournament('qor:TableCup00001');
    swiss = await startGroup(tournament, 'Singles', 'swiss', namedPlayers('P', 4), { numRoundsPlanned: 3, randomizeEntries: false }, CONFIG);
    await pastBatchWindow();
  }, ENGINE_LOAD_TIMEOUT_MS);

  afterAll(() => tournament.destroy());

  beforeEach(() =>
    TestBed.configureTestingModule({
      providers: [
        provideEnglishTranslations(),
        ...providePresentationOf(tournament),
      ],
    }),
  );

  function table(inputs: Record<string, unknown>) {
    const fixture = TestBed.createComponent(TournamentStandingsTableComponent);
    for (const [name, value] of Object.entries(inputs)) fixture.componentRef.setInput(name, value);
    fixture.detectChanges();
    const element = fixture.nativeElement as HTMLElement;
    const read = () => {
      fixture.detectChanges();
      return [...element.querySelectorAll('table')].map((block) => ({
        head: [...block.querySelectorAll('th')].map((cell) => `${cell.className.replace(/ ?ng-\S+/g, '')}:${cell.textContent?.trim()}`),
        rows: [...block.querySelectorAll('tbody tr')].map((row) =>
          [...row.querySelectorAll('td')].map((cell) => cell.textContent?.trim()),
        ),
      }));
    };
    return { fixture, element, read };
  }

  it('shows nothing without a group', () => {
    expect(table({ stageId: swiss.stageId }).read()).toEqual([]);
  });

  it('shows the stage configuration, re-sorts after a result and formats numbers in the language', async () => {
    const { read } = table({ groupId: swiss.groupId, stageId: swiss.stageId, sort: true });
    // Outside last one standing there are no lives: the column is not selected.
    expect(read()[0].head).toEqual(['place:#', 'name:Team', 'col int:M', 'col float:Pts/M', 'col int:Pts']);
    expect(read()[0].rows.map((cells) => cells[1])).toEqual(['P 1', 'P 2', 'P 3', 'P 4']);

    const [first] = tournament.persistence.reader.matchesByGroup(swiss.groupId);
    const winner = first.entries[1] as string;
    await tournament.manager.saveMatchResult(first._id, [[[3, 7]]], true);
    await pastBatchWindow();
    const rows = read()[0].rows;
    expect(rows[0][1]).toBe(`P ${winner.slice(1)}`);
    expect(rows[0].slice(2)).toEqual(['1', '2.00', '2']);

    const translate = TestBed.inject(TranslateService);
    translate.setTranslation('de', {});
    translate.use('de');
    expect(read()[0].rows[0].slice(2)).toEqual(['1', '2,00', '2']);
  });

  it('follows a configuration of its own and cuts the rows into blocks', () => {
    const config = new BehaviorSubject<StandingsConfig>({ ...CONFIG, columns: [{ _id: 'matches', sort: true, visible: true }] });
    const { read } = table({ groupId: swiss.groupId, stageId: swiss.stageId, config, numColumns: 3 });
    expect(read().map((block) => block.rows.length)).toEqual([2, 2, 0]);
    expect(read()[0].head.slice(2)).toEqual(['col int:M']);
    config.next({ ...CONFIG, direction: 'ltr' });
    expect(read()[0].head.slice(2)).toEqual(['col int:Pts', 'col float:Pts/M', 'col int:M']);
  });
});
