import { Dialog } from '@angular/cdk/dialog';
import { ApplicationRef } from '@angular/core';
import { TestBed } from '@angular/core/testing';

import checkInEnglish from '../../../assets/i18n/check-in/en.json';
import { silenceConsole } from '../../data/testing/data-test-providers';
import { MemoryDocumentServer } from '../../data/testing/memory-document-databases';
import { provideUserDbForTests } from '../../data/testing/user-db-test-providers';
import type { DisciplineId, Entry } from '../../engine';
import { loadEngine } from '../../engine/engine-module-loader';
import { ENGINE_LOAD_TIMEOUT_MS } from '../../engine/testing/engine-load-timeout';
import { provideDialogDefaults } from '../../ui-kit/dialogs/provide-dialog-defaults';
import { BareTournament, bareTournament, providePresentationOf } from '../../ui-kit/testing/bare-tournament';
import { provideEnglishTranslations } from '../../ui-kit/testing/english-translations';
import { TournamentManagerAccess } from '../tournament-manager-access';
import { openEditEntryDialog } from './edit-entry-dialog.component';
import { openEntryFeePaymentsDialog } from './entry-fee-payments-dialog.component';
import { openRemoveEntryDialog } from './remove-entry-dialog.component';

const player = (id: string, firstName: string): Entry => ({ _id: id, type: 'player', firstName, lastName: 'Lee' });
// A name that would be markup or a link anywhere it reached HTML.
const MARKUP: Entry = { _id: 'markup', type: 'player', firstName: '<img src=x>', lastName: '[site](http://e.test)' };
const config = { columns: [], direction: 'rtl' as const, hidePaused: false, hideRemoved: false };

describe('the entry dialogs on screen', () => {
  let tournament: BareTournament;
  let doubles: DisciplineId;

  beforeAll(async () => {
    await loadEngine();
    tournament = await bareTournament('qor:EntryViews0001');
    const { manager } = tournament;
    const singles = await manager.addDisciplineWithStage('Singles', 'S', 'Main', 'single', 'swiss', {}, config);
    doubles = (await manager.addDisciplineWithStage('Doubles', 'D', 'Main', 'byp', 'swiss', {}, config))._id;
    await manager.addEntriesToDiscipline([player('ann', 'Ann'), player('bob', 'Bob'), MARKUP], singles._id);
    await manager.addEntriesToDiscipline([{ _id: 'ann_bob', type: 'team', players: ['ann', 'bob'] }], doubles);
  }, ENGINE_LOAD_TIMEOUT_MS);

  afterAll(() => tournament.destroy());

  beforeEach(() => {
    silenceConsole();
    TestBed.configureTestingModule({
      providers: [
        ...provideUserDbForTests(new MemoryDocumentServer()),
        provideDialogDefaults(),
        provideEnglishTranslations(checkInEnglish),
        ...providePresentationOf(tournament),
        { provide: TournamentManagerAccess, useValue: { manager: tournament.manager } },
      ],
    });
  });
  afterEach(() => {
    TestBed.inject(Dialog).closeAll();
    TestBed.resetTestingModule();
    vi.restoreAllMocks();
  });

  async function stable() {
    const app = TestBed.inject(ApplicationRef);
    app.tick();
    await app.whenStable();
  }
  const pane = () => document.querySelector<HTMLElement>('.cdk-overlay-pane') as HTMLElement;

  it('shows the same player in both rows as an error under both and disables saving', async () => {
    openEditEntryDialog(TestBed.inject(Dialog), { entryId: 'ann_bob', disciplineIds: [doubles], preRegistration: false });
    await stable();
    expect(pane().style.width).toBe('824px');
    const inputs = [...pane().querySelectorAll<HTMLInputElement>('app-search-autocomplete input')];
    expect(inputs.map((input) => input.value)).toEqual(['Ann Lee', 'Bob Lee']);
    for (const input of inputs) {
      input.value = 'Zed Neu';
      input.dispatchEvent(new Event('input'));
      input.dispatchEvent(new Event('blur'));
      await stable();
    }
    const errors = [...pane().querySelectorAll('.error')].map((error) => error.textContent?.trim());
    expect(errors).toEqual([checkInEnglish['CHECK_IN-ERROR-SAME_PLAYER_AS_PARTNER'], checkInEnglish['CHECK_IN-ERROR-SAME_PLAYER_AS_PARTNER']]);
    expect(pane().querySelector<HTMLButtonElement>('qor-button.save button')?.disabled).toBe(true);
    pane().querySelector<HTMLElement>('qor-button.reset button')?.click();
    await stable();
    expect(pane().querySelectorAll('.error').length).toBe(0);
  });

  it('removes by the ticked rows, and prints a name only as text', async () => {
    const ref = openRemoveEntryDialog(TestBed.inject(Dialog), tournament.persistence.reader.entryById('markup'));
    await stable();
    expect(pane().querySelector('h2')?.textContent).toContain('<img src=x> [site](http://e.test)');
    expect(pane().querySelectorAll('img, qor-markdown a').length).toBe(0);
    expect(pane().querySelector('qor-markdown')?.textContent).toContain('<img src=x> [site](http://e.test)');
    const rows = pane().querySelectorAll('tr.assignment-row');
    expect(rows.length).toBe(1);
    rows[0].querySelector<HTMLInputElement>('qor-checkbox input')?.click();
    await stable();
    let closed = false;
    ref.closed.subscribe(() => (closed = true));
    pane().querySelector<HTMLElement>('qor-button.remove button')?.click();
    await vi.waitFor(() => expect(closed).toBe(true));
    const reader = tournament.persistence.reader;
    expect(reader.assignmentsByEntryIds(reader.tournamentId(), ['markup']).map((a) => a.deactivated)).toEqual([true]);
  });

  it('offers the tabs all, player 1 and player 2, and ticks every player of every row from the header box', async () => {
    const ref = openEntryFeePaymentsDialog(TestBed.inject(Dialog), ['ann_bob']);
    await stable();
    expect(pane().style.width).toBe('750px');
    expect([...pane().querySelectorAll('qor-tab')].map((tab) => tab.textContent?.trim())).toEqual(['All', 'Ann Lee', 'Bob Lee']);
    const boxes = () => [...pane().querySelectorAll<HTMLInputElement>('qor-checkbox.player-paid input')].map((box) => box.checked);
    expect(boxes()).toEqual([false, false, false, false]);
    pane().querySelector<HTMLInputElement>('qor-checkbox.all-paid input')?.click();
    await stable();
    expect(boxes()).toEqual([true, true, true, true]);
    let closed = false;
    ref.closed.subscribe(() => (closed = true));
    pane().querySelector<HTMLElement>('qor-button.save button')?.click();
    await vi.waitFor(() => expect(closed).toBe(true));
    const reader = tournament.persistence.reader;
    expect(['ann', 'bob'].map((id) => reader.hasUnPaidDisciplines(reader.tournamentId(), id))).toEqual([false, false]);
  });
});
