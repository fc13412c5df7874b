import { TestBed } from '@angular/core/testing';
import { BehaviorSubject, of } from 'rxjs';

import tableSoccerFile from '../../../assets/app-configurations/table_soccer/qor-app-config.json';
import type { QorAppConfig } from '../../config/app-config';
import { BUILD_INFO } from '../../config/build-info';
import { QOR_APP_CONFIG, QOR_BUILD_INFO } from '../../config/startup-tokens';
import { RouterStateService } from '../../data/router-state/router-state.service';
import { TournamentService } from '../../data/tournament/tournament.service';
import { loadEngine } from '../../engine/engine-module-loader';
import { ENGINE_LOAD_TIMEOUT_MS } from '../../engine/testing/engine-load-timeout';
import { provideDialogDefaults } from '../../ui-kit/dialogs/provide-dialog-defaults';
import {
  BareTournament,
  bareTournament,
  namedPlayers,
  pastBatchWindow,
  providePresentationOf,
  StartedGroup,
  startGroup,
} from '../../ui-kit/testing/bare-tournament';
import { provideEnglishTranslations } from '../../ui-kit/testing/english-translations';
import { TournamentManagerAccess } from '../tournament-manager-access';
import { DisciplineComponent } from './discipline.component';

const TOURNAMENT_ID = 'qor:TabsCup00001';

describe('app-discipline', () => {
  let tournament: BareTournament;
  let singles: StartedGroup;
  let open: StartedGroup;

  beforeAll(async () => {
    await loadEngine();
    tournament = await bareTournament(TOURNAMENT_ID);
    singles = await startGroup(tournament, 'Singles', 'swiss', namedPlayers('S', 4), { numRoundsPlanned: 3 });
    open = await startGroup(tournament, 'Open', 'swiss', namedPlayers('O', 4), { numRoundsPlanned: 3 });
  }, ENGINE_LOAD_TIMEOUT_MS);
  afterAll(() => tournament.destroy());

  function render(view: string) {
    const params = { tournamentId: TOURNAMENT_ID, disciplineId: singles.disciplineId, stageId: singles.stageId, view };
    const navigated: unknown[][] = [];
    TestBed.configureTestingModule({
      providers: [
        provideDialogDefaults(),
        provideEnglishTranslations(),
        ...providePresentationOf(tournament),
        { provide: TournamentManagerAccess, useValue: { manager: tournament.manager } },
        { provide: QOR_APP_CONFIG, useValue: tableSoccerFile as QorAppConfig },
        { provide: QOR_BUILD_INFO, useValue: BUILD_INFO },
        { provide: RouterStateService, useValue: { state$: new BehaviorSubject({ url: [], params, queryParams: {} }) } },
        {
          provide: TournamentService,
          useValue: {
            navigate: { toDisciplineView: (...args: unknown[]) => navigated.push(args) },
            currentTournamentId$: of(tournament.manager.tournamentId),
            streams: tournament.provider.streams,
          },
        },
      ],
    });
    const fixture = TestBed.createComponent(DisciplineComponent);
    return { fixture, host: fixture.nativeElement as HTMLElement, navigated };
  }

  const shownPages = (host: HTMLElement) =>
    [...host.querySelectorAll<HTMLElement>('.stage')].map((stage) => ({
      page: stage.firstElementChild?.tagName.toLowerCase(),
      hidden: stage.hidden,
    }));

  it('knows every running discipline from the start: each tab has its page, the current one shown', async () => {
    const { fixture, host } = render('main');
    await vi.waitFor(async () => {
      await pastBatchWindow();
      fixture.detectChanges();
      await fixture.whenStable();
      expect([...host.querySelectorAll('qor-window-tab')].map((tab) => tab.textContent?.trim())).toEqual(['[S] Singles', '[O] Open']);
      expect(shownPages(host)).toEqual([
        { page: 'app-main', hidden: false },
        { page: 'app-main', hidden: true },
      ]);
    });
  });

  it('a click on another tab opens what was recorded for its stage', async () => {
    const { fixture, host, navigated } = render('main');
    await vi.waitFor(async () => {
      await pastBatchWindow();
      fixture.detectChanges();
      await fixture.whenStable();
      expect(host.querySelectorAll('qor-window-tab').length).toBe(2);
    });
    host.querySelectorAll<HTMLElement>('qor-window-tab')[1].click();
    await vi.waitFor(() => expect(navigated).toEqual([[open.disciplineId, open.stageId, 'main']]));
  });

  it('sends group editing of a running stage to its page, replacing the address', async () => {
    const { fixture, host, navigated } = render('edit-groups');
    fixture.detectChanges();
    await vi.waitFor(() => expect(navigated).toEqual([[singles.disciplineId, singles.stageId, 'main']]));
    expect(shownPages(host).every((page) => page.hidden)).toBe(true);
  });
});
