import { TestBed } from '@angular/core/testing';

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
import { RoundListComponent } from './round-list.component';

describe('app-round-list of one group', () => {
  let tournament: BareTournament;
  let swiss: StartedGroup;

  beforeAll(async () => {
    await loadEngine();
    tournament = await bareTournament('qor:RoundList01');
    swiss = await startGroup(tournament, 'Singles', 'swiss', namedPlayers('P', 4), { numRoundsPlanned: 3 });
    await tournament.manager.newRound(swiss.stageId);
  }, ENGINE_LOAD_TIMEOUT_MS);
  afterAll(() => tournament.destroy());

  it('shows each round of the group as its own card, the newest first with the only delete button', async () => {
    TestBed.configureTestingModule({
      providers: [
        provideDialogDefaults(),
        provideEnglishTranslations(),
        ...providePresentationOf(tournament),
        { provide: TournamentManagerAccess, useValue: { manager: tournament.manager } },
      ],
    });
    const fixture = TestBed.createComponent(RoundListComponent);
    fixture.componentRef.setInput('stageId', swiss.stageId);
    fixture.componentRef.setInput('groupId', swiss.groupId);
    const host = fixture.nativeElement as HTMLElement;
    await vi.waitFor(async () => {
      await pastBatchWindow();
      fixture.detectChanges();
      await fixture.whenStable();
      fixture.detectChanges();
      const cards = [...host.querySelectorAll('app-round-list-item')].map((item) => ({
        name: item.querySelector('qor-round-name')?.textContent?.trim(),
        deletable: item.querySelector('.delete') !== null,
        matches: item.querySelectorAll('app-match-row').length,
      }));
      expect(cards).toEqual([
        { name: 'Round 2', deletable: true, matches: 2 },
        { name: 'Round 1', deletable: false, matches: 2 },
      ]);
    });
  });
});
