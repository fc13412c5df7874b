import { Dialog } from '@angular/cdk/dialog';
import { TestBed } from '@angular/core/testing';

import tableSoccerFile from '../../../assets/app-configurations/table_soccer/qor-app-config.json';
import type { QorAppConfig } from '../../config/app-config';
import { BUILD_INFO } from '../../config/build-info';
import { QOR_APP_CONFIG, QOR_BUILD_INFO } from '../../config/startup-tokens';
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
import { of } from 'rxjs';

import { TournamentService } from '../../data/tournament/tournament.service';
import { TournamentManagerAccess } from '../tournament-manager-access';
import { MainComponent } from './main.component';

describe('app-main in list view', () => {
  let tournament: BareTournament;
  let swiss: StartedGroup;

  beforeAll(async () => {
    await loadEngine();
    tournament = await bareTournament('qor:MainCup0001');
    swiss = await startGroup(tournament, 'Singles', 'swiss', namedPlayers('P', 4), { numRoundsPlanned: 3 });
  }, ENGINE_LOAD_TIMEOUT_MS);
  afterAll(() => tournament.destroy());
  afterEach(() => TestBed.inject(Dialog).closeAll());

  async function render() {
    TestBed.configureTestingModule({
      providers: [
        provideDialogDefaults(),
        provideEnglishTranslations(),
        ...providePresentationOf(tournament),
        { provide: TournamentManagerAccess, useValue: { manager: tournament.manager } },
        { provide: TournamentService, useValue: openTournament(tournament) },
        { provide: QOR_APP_CONFIG, useValue: tableSoccerFile as QorAppConfig },
        { provide: QOR_BUILD_INFO, useValue: BUILD_INFO },
      ],
    });
    const fixture = TestBed.createComponent(MainComponent);
    fixture.componentRef.setInput('tournamentId', 'qor:MainCup0001');
    fixture.componentRef.setInput('disciplineId', swiss.disciplineId);
    fixture.componentRef.setInput('stageId', swiss.stageId);
    await settle(fixture);
    return fixture;
  }

  async function settle(fixture: { detectChanges(): void; whenStable(): Promise<unknown> }) {
    await pastBatchWindow();
    fixture.detectChanges();
    await fixture.whenStable();
    fixture.detectChanges();
  }

  const rounds = (host: HTMLElement) =>
    [...host.querySelectorAll('app-round-list-item')].map((item) => ({
      name: item.querySelector('qor-round-name')?.textContent?.trim(),
      deletable: item.querySelector('.delete') !== null,
      matches: item.querySelectorAll('app-match-row').length,
    }));

  it('"New Round" adds the next round on top, the only one with a delete button', async () => {
    const fixture = await render();
    const host = fixture.nativeElement as HTMLElement;
    expect(rounds(host)).toEqual([{ name: 'Round 1', deletable: true, matches: 2 }]);
    host.querySelector<HTMLElement>('.new-round button')!.click();
    await vi.waitFor(async () => {
      await settle(fixture);
      expect(rounds(host)).toEqual([
        { name: 'Round 2', deletable: true, matches: 2 },
        { name: 'Round 1', deletable: false, matches: 2 },
      ]);
    });
    host.querySelector<HTMLElement>('app-round-list-item .delete button')!.click();
    await vi.waitFor(async () => {
      await settle(fixture);
      expect(rounds(host).map((round) => round.name)).toEqual(['Round 1']);
    });
  });

  it('asks before a played match is reset', async () => {
    const match = tournament.persistence.reader.matchesByGroup(swiss.groupId)[0];
    await tournament.manager.saveMatchResult(match._id, [[[7, 3]]], true);
    const fixture = await render();
    const host = fixture.nativeElement as HTMLElement;
    await vi.waitFor(async () => {
      await settle(fixture);
      expect(host.querySelector('app-match-row.played')).not.toBeNull();
    });
    host.querySelector<HTMLElement>('app-match-row.played .settings button')!.click();
    fixture.detectChanges();
    await vi.waitFor(() => expect(host.querySelector('app-match-row.played .menu .reset')).not.toBeNull());
    // A played match cannot be deactivated.
    expect(host.querySelector('app-match-row.played .menu .deactivate')).toBeNull();
    host.querySelector<HTMLElement>('app-match-row.played .menu .reset button')!.click();
    await vi.waitFor(() => expect(document.querySelector('qor-confirmation-dialog, app-confirmation-dialog')).not.toBeNull());
    expect(tournament.persistence.reader.matchById(match._id).state).toBe('played');
  });

  it('offers search and "Create Elimination" for the only stage, no view switcher', async () => {
    const host = (await render()).nativeElement as HTMLElement;
    expect(host.querySelector('qor-header-actions app-cmd-k-button')).not.toBeNull();
    expect(host.querySelector('qor-header-actions app-tournament-overflow-menu')).not.toBeNull();
    expect(host.querySelector('.view-switcher')).toBeNull();
    expect(host.querySelector('.create-elimination')?.textContent?.trim()).toBe('Create Elimination');
    expect(host.querySelector('app-stage-notice')).toBeNull();
  });

  it('shows the tournament preview while the stage is ready', async () => {
    await tournament.manager.updateStage(swiss.stageId, { state: 'ready' });
    try {
      const fixture = await render();
      const host = fixture.nativeElement as HTMLElement;
      await vi.waitFor(async () => {
        await settle(fixture);
        expect(host.querySelector('app-stage-notice .headline')?.textContent?.trim()).toBe('Tournament Preview');
      });
      expect(host.querySelector('app-stage-notice .primary-button')?.textContent?.trim()).toBe('Start Tournament');
      expect(host.querySelector('app-stage-notice .secondary-button')?.textContent?.trim()).toBe('Back to Entry Input');
    } finally {
      await tournament.manager.updateStage(swiss.stageId, { state: 'running' });
    }
  });

  it('opens the standings settings of the stage from the standings header', async () => {
    const fixture = await render();
    const host = fixture.nativeElement as HTMLElement;
    host.querySelector<HTMLElement>('.standings-settings button')!.click();
    await vi.waitFor(() =>
      expect(document.querySelector('app-standings-setting-dialog h2')?.textContent?.trim()).toBe('Standings'),
    );
  });
});

describe('app-main of an elimination stage', () => {
  let tournament: BareTournament;
  let single: StartedGroup;

  beforeAll(async () => {
    await loadEngine();
    tournament = await bareTournament('qor:MainCup0002');
    single = await startGroup(tournament, 'Singles', 'elimination', namedPlayers('E', 8), { randomizeEntries: false });
  }, ENGINE_LOAD_TIMEOUT_MS);
  afterAll(() => tournament.destroy());
  beforeEach(() => sessionStorage.clear());

  async function render() {
    TestBed.configureTestingModule({
      providers: [
        provideDialogDefaults(),
        provideEnglishTranslations(),
        ...providePresentationOf(tournament),
        { provide: TournamentManagerAccess, useValue: { manager: tournament.manager } },
        { provide: TournamentService, useValue: openTournament(tournament) },
        { provide: QOR_APP_CONFIG, useValue: tableSoccerFile as QorAppConfig },
        { provide: QOR_BUILD_INFO, useValue: BUILD_INFO },
      ],
    });
    const fixture = TestBed.createComponent(MainComponent);
    fixture.componentRef.setInput('tournamentId', 'qor:MainCup0002');
    fixture.componentRef.setInput('disciplineId', single.disciplineId);
    fixture.componentRef.setInput('stageId', single.stageId);
    await pastBatchWindow();
    fixture.detectChanges();
    await fixture.whenStable();
    fixture.detectChanges();
    return fixture;
  }

  it('opens on the tree, and a switch to the list is kept for the stage', async () => {
    const fixture = await render();
    const host = fixture.nativeElement as HTMLElement;
    await vi.waitFor(() => {
      fixture.detectChanges();
      expect(host.querySelectorAll('app-elimination qor-elimination-tree-box').length).toBe(7);
    });
    expect(host.querySelector('.list-view')).toBeNull();
    expect(host.querySelector('qor-header-actions app-cmd-k-button')).not.toBeNull();
    expect(host.querySelector('.create-elimination')).toBeNull();
    host.querySelectorAll<HTMLElement>('.view-switcher button')[1].click();
    fixture.detectChanges();
    expect(host.querySelector('app-elimination')).toBeNull();
    expect(host.querySelector('.list-view app-round-list')).not.toBeNull();
    fixture.destroy();
    TestBed.resetTestingModule();

    const again = await render();
    expect((again.nativeElement as HTMLElement).querySelector('.list-view')).not.toBeNull();
  });
});

/** The few parts of the open-tournament service the header's menu reads. */
function openTournament(tournament: BareTournament): Partial<TournamentService> {
  return { currentTournamentId$: of(tournament.manager.tournamentId), streams: tournament.provider.streams, persistence: tournament.persistence } as Partial<TournamentService>;
}
