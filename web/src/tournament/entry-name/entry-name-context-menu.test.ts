import { Dialog } from '@angular/cdk/dialog';
import { ApplicationRef } from '@angular/core';
import { TestBed } from '@angular/core/testing';

import { loadEngine } from '../../engine/engine-module-loader';
import { ENGINE_LOAD_TIMEOUT_MS } from '../../engine/testing/engine-load-timeout';
import { ContextMenuService } from '../../ui-kit/context-menu/context-menu.service';
import { provideDialogDefaults } from '../../ui-kit/dialogs/provide-dialog-defaults';
import { BareTournament, bareTournament } from '../../ui-kit/testing/bare-tournament';
import { provideEnglishTranslations } from '../../ui-kit/testing/english-translations';
import { EntryNameService } from '../../ui-kit/tournament/entry-name.service';
import { TournamentProvider } from '../../ui-kit/tournament/tournament-provider';
import { TournamentManagerAccess } from '../tournament-manager-access';
import { AppEntryNameComponent } from './entry-name.component';

describe('app-entry-name-context-menu', () => {
  let tournament: BareTournament;
  let singles: string;

  beforeAll(async () => {
    await loadEngine();
    tournament = await bareTournament('qor:EntryMenuView01');
    const config = { columns: [], direction: 'rtl' as const, hidePaused: false, hideRemoved: false };
    singles = (await tournament.manager.addDisciplineWithStage('Singles', 'S', 'Main', 'single', 'swiss', {}, config))._id;
    await tournament.manager.addEntriesToDiscipline([{ _id: 'ann', type: 'player', firstName: 'Ann', lastName: 'Lee' }], singles);
  }, ENGINE_LOAD_TIMEOUT_MS);

  afterAll(() => tournament.destroy());

  beforeEach(() =>
    TestBed.configureTestingModule({
      providers: [
        provideDialogDefaults(),
        provideEnglishTranslations(),
        EntryNameService,
        { provide: TournamentProvider, useValue: tournament.provider },
        { provide: TournamentManagerAccess, useValue: { manager: tournament.manager } },
      ],
    }),
  );
  afterEach(() => {
    TestBed.inject(ContextMenuService).close();
    TestBed.inject(Dialog).closeAll();
  });

  async function openMenu(inputs: Record<string, unknown>) {
    const fixture = TestBed.createComponent(AppEntryNameComponent);
    for (const [name, value] of Object.entries(inputs)) fixture.componentRef.setInput(name, value);
    await fixture.whenStable();
    const name = (fixture.nativeElement as HTMLElement).querySelector('.names') as HTMLElement;
    const event = new MouseEvent('contextmenu', { bubbles: true, cancelable: true, clientX: 20, clientY: 20 });
    name.dispatchEvent(event);
    const app = TestBed.inject(ApplicationRef);
    app.tick();
    await app.whenStable();
    const menu = () => document.querySelector('app-entry-name-context-menu');
    const items = () => [...(menu()?.querySelectorAll('.entry-menu > button') ?? [])].map((button) => button.className);
    return { event, menu, items };
  }

  it('opens on a right click instead of the browser menu, with the header and the items', async () => {
    const { event, menu, items } = await openMenu({ entryId: 'ann', disciplineId: singles, entryFeeEnabled: true });
    expect(event.defaultPrevented).toBe(true);
    expect(menu()?.querySelector('.title')?.textContent).toBe('Ann Lee');
    expect(items()).toEqual(['view-payments', 'pause', 'mark', 'edit', 'deactivate']);
  });

  it('pauses the entry from its item and closes', async () => {
    const { menu } = await openMenu({ entryId: 'ann' });
    menu()?.querySelector<HTMLElement>('button.pause')?.click();
    await vi.waitFor(() => expect(tournament.persistence.reader.entryById('ann').paused).toBe(true));
    expect(menu()).toBeNull();
    await tournament.manager.unpauseEntry('ann');
  });

  it('marks from the colour choice: flags before a colour write nothing, the swatch reopens it and switches flags', async () => {
    const entry = () => tournament.persistence.reader.entryById('ann');
    const first = await openMenu({ entryId: 'ann' });
    first.menu()?.querySelector<HTMLElement>('button.mark')?.click();
    await vi.waitFor(() => expect(first.menu()?.querySelector('app-color-selector')).not.toBeNull());
    const toggle = (name: string) => first.menu()?.querySelector<HTMLElement>(`app-color-selector .toggle.${name}`);
    expect(toggle('public')?.classList.contains('off')).toBe(true);
    expect(toggle('public')?.getAttribute('title')).toBe('Visible to everyone');
    toggle('public')?.click();
    await vi.waitFor(() => expect(toggle('public')?.classList.contains('off')).toBe(false));
    expect(entry().color).toBeFalsy();
    first.menu()?.querySelector<HTMLElement>('app-color-selector [aria-label="red"]')?.click();
    await vi.waitFor(() => expect(entry()).toMatchObject({ color: 'red', colorPublic: true }));
    expect(entry().colorGlow).toBeFalsy();
    expect(first.menu()).toBeNull();

    const second = await openMenu({ entryId: 'ann' });
    expect(second.items()).toContain('unmark');
    second.menu()?.querySelector<HTMLElement>('button.unmark .swatch')?.click();
    await vi.waitFor(() => expect(second.menu()?.querySelector('app-color-selector .toggle.glow.off')).not.toBeNull());
    second.menu()?.querySelector<HTMLElement>('app-color-selector .toggle.glow')?.click();
    await vi.waitFor(() => expect(entry()).toMatchObject({ color: 'red', colorPublic: true, colorGlow: true }));
    expect(second.menu()?.querySelector('app-color-selector')).not.toBeNull();
    await tournament.manager.markParticipant('ann', null, false, false);
  });

  it('does not open when not interactive', async () => {
    const { menu, event } = await openMenu({ entryId: 'ann', interactive: false });
    expect(menu()).toBeNull();
    expect(event.defaultPrevented).toBe(false);
  });
});
