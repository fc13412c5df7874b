import { TestBed } from '@angular/core/testing';

import type { Entry } from '../../engine';
import { loadEngine } from '../../engine/engine-module-loader';
import { ENGINE_LOAD_TIMEOUT_MS } from '../../engine/testing/engine-load-timeout';
import { BareTournament, bareTournament, tournamentProviderOf } from '../../ui-kit/testing/bare-tournament';
import { provideEnglishTranslations } from '../../ui-kit/testing/english-translations';
import { EntryNameComponent } from '../../ui-kit/tournament/entry-name-component';
import { EntryNamePlaceholderComponent } from '../../ui-kit/tournament/entry-name-placeholder.component';
import { EntryNameService } from '../../ui-kit/tournament/entry-name.service';
import { TournamentProvider } from '../../ui-kit/tournament/tournament-provider';
import { AppEntryNameComponent } from './entry-name.component';

const player = (id: string, firstName: string, lastName: string): Entry => ({ _id: id, type: 'player', firstName, lastName });

describe('app-entry-name', () => {
  let tournament: BareTournament;

  beforeAll(async () => {
    await loadEngine();
    tournament = await bareTournament('qor:EntryNameCup01');
    const config = { columns: [], direction: 'rtl' as const, hidePaused: false, hideRemoved: false };
    const singles = await tournament.manager.addDisciplineWithStage('Singles', 'S', 'Main', 'single', 'swiss', {}, config);
    await tournament.manager.addEntriesToDiscipline([player('ann', 'Ann', 'Lee'), player('bob', 'Bob', 'Ek')], singles._id);
  }, ENGINE_LOAD_TIMEOUT_MS);

  afterAll(() => tournament.destroy());

  it('prints the names of the entries the placeholder hands it, and follows a new id', async () => {
    TestBed.configureTestingModule({
      providers: [
        provideEnglishTranslations(),
        EntryNameService,
        { provide: TournamentProvider, useValue: tournamentProviderOf(tournament.persistence, 'qor:EntryNameCup01') },
        { provide: EntryNameComponent, useValue: AppEntryNameComponent },
      ],
    });
    const fixture = TestBed.createComponent(EntryNamePlaceholderComponent);
    fixture.componentRef.setInput('entryId', 'ann');
    await fixture.whenStable();
    const printed = () => (fixture.nativeElement as HTMLElement).querySelector('app-entry-name')?.textContent?.trim();
    expect(printed()).toBe('Ann\u00a0Lee');

    fixture.componentRef.setInput('entryId', ['ann', 'bob']);
    await fixture.whenStable();
    expect(printed()).toBe('Ann\u00a0Lee / Bob\u00a0Ek');
  });
});
