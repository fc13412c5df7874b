import { Dialog } from '@angular/cdk/dialog';
import { signal } from '@angular/core';
import { TestBed } from '@angular/core/testing';
import { of } from 'rxjs';
import playerDbEnglish from '../../../../assets/i18n/player-db/en.json';

import { LocalDBPlayer } from '../../data/players/local-db-player';
import { LocalPlayerDbService } from '../../data/players/local-player-db.service';
import { PlayerDbLoaderService } from '../../data/players/player-db-loader.service';
import { UserSettingsService } from '../../data/user-db/user-settings.service';
import { silenceConsole } from '../../data/testing/data-test-providers';
import { provideEnglishTranslations } from '../../ui-kit/testing/english-translations';
import { DELETE_PLAYER } from '../dialogs/edit-local-player-dialog.component';
import { PlayerSidePanelComponent } from './player-side-panel.component';

const STORED: LocalDBPlayer = { ...LocalDBPlayer.withoutRef('player-AAAA'), firstName: 'Ann', lastName: 'Lee', nickName: 'Annie', comment: 'kept', rating: 2 };

async function panel({ failing = false, editResult = undefined as unknown } = {}) {
  const calls: string[] = [];
  const local = {
    getPlayer: () => STORED,
    updatePlayer: async (id: string, patch: Partial<LocalDBPlayer>, replace = false) => {
      calls.push(`update ${id} ${JSON.stringify(patch)}${replace ? ' replace' : ''}`);
      if (failing) throw new Error('disk full');
      return { ...STORED, ...patch };
    },
    deletePlayer: async (id: string) => void calls.push(`delete ${id}`),
  };
  TestBed.configureTestingModule({
    providers: [
      provideEnglishTranslations(playerDbEnglish),
      { provide: LocalPlayerDbService, useValue: local },
      { provide: UserSettingsService, useValue: { localPlayerDBSettings: signal({ usePlayerRating: true }), availablePlayerDBs: signal([]) } },
      { provide: PlayerDbLoaderService, useValue: { getPlayer: () => undefined, loadedExternalDatabases: of([]) } },
      { provide: Dialog, useValue: { open: () => ({ closed: of(editResult) }) } },
    ],
  });
  const fixture = TestBed.createComponent(PlayerSidePanelComponent);
  fixture.componentRef.setInput('player', STORED);
  let closed = 0;
  fixture.componentInstance.closeSidePanel.subscribe(() => closed++);
  await fixture.whenStable();
  const host = fixture.nativeElement as HTMLElement;
  const textarea = host.querySelector<HTMLTextAreaElement>('qor-textarea textarea')!;
  return { fixture, host, textarea, calls, closed: () => closed };
}

async function leaveComment({ fixture, textarea }: Awaited<ReturnType<typeof panel>>, text: string) {
  textarea.value = text;
  textarea.dispatchEvent(new Event('input'));
  await fixture.whenStable();
  textarea.dispatchEvent(new Event('blur'));
  await fixture.whenStable();
  await vi.waitFor(() => expect(fixture.componentInstance.player()).toBeDefined());
  await fixture.whenStable();
}

describe('app-player-side-panel', () => {
  beforeEach(() => silenceConsole());
  afterEach(() => vi.restoreAllMocks());

  it('shows "<first> <last>" with the nickname below', async () => {
    const { host } = await panel();
    expect(host.querySelector('.name')?.textContent).toBe('Ann Lee');
    expect(host.querySelector('.nick-name')?.textContent).toBe('Annie');
  });

  it('saves the comment when it is left and shows the saved player', async () => {
    const setup = await panel();
    await leaveComment(setup, 'new\nlines');
    expect(setup.calls).toEqual(['update player-AAAA {"comment":"new\\nlines"}']);
    await vi.waitFor(() => expect(setup.fixture.componentInstance.player().comment).toBe('new\nlines'));
  });

  it('shows the stored player again after a failed save, not the change that was not kept', async () => {
    const setup = await panel({ failing: true });
    await leaveComment(setup, 'lost');
    expect(setup.calls).toEqual(['update player-AAAA {"comment":"lost"}']);
    await vi.waitFor(() => expect(setup.textarea.value).toBe('kept'));
    expect(setup.fixture.componentInstance.player().comment).toBe('kept');
  });

  it.each([
    { result: DELETE_PLAYER, calls: ['delete player-AAAA'], closed: 1 },
    { result: { ...STORED, comment: undefined }, calls: [`update player-AAAA ${JSON.stringify({ ...STORED, comment: undefined })} replace`], closed: 0 },
    { result: undefined, calls: [], closed: 0 },
  ])('after the edit dialog closes with $result: $calls', async ({ result, calls, closed }) => {
    const setup = await panel({ editResult: result });
    setup.host.querySelector<HTMLElement>('qor-button.edit button')!.click();
    await vi.waitFor(() => expect(setup.calls).toEqual(calls));
    expect(setup.closed()).toBe(closed);
  });
});
