import { Dialog } from '@angular/cdk/dialog';
import { ApplicationRef } from '@angular/core';
import { TestBed } from '@angular/core/testing';
import { firstValueFrom } from 'rxjs';

import tournamentEnglish from '../../../assets/i18n/tournament/en.json';
import { PAGE_RELOAD } from '../../desktop/page-reload';
import { loadEngine } from '../../engine/engine-module-loader';
import { ENGINE_LOAD_TIMEOUT_MS } from '../../engine/testing/engine-load-timeout';
import { provideDialogDefaults } from '../../ui-kit/dialogs/provide-dialog-defaults';
import { provideEnglishTranslations } from '../../ui-kit/testing/english-translations';
import { signInForTests, silenceConsole } from '../testing/data-test-providers';
import { MemoryDocumentServer } from '../testing/memory-document-databases';
import { ORVL_DB, provideUserDbForTests, userDbSettled } from '../testing/user-db-test-providers';
import { UserDBService } from '../user-db/user-db.service';
import { UserSettingsService } from '../user-db/user-settings.service';
import { LocalDBPlayer } from './local-db-player';
import { LocalPlayerDbService } from './local-player-db.service';
import { TagManager } from './tag-manager';

let local: LocalPlayerDbService;

beforeAll(() => loadEngine(), ENGINE_LOAD_TIMEOUT_MS);

beforeEach(async () => {
  silenceConsole();
  TestBed.configureTestingModule({
    providers: [
      ...provideUserDbForTests(new MemoryDocumentServer()),
      provideDialogDefaults(),
      provideEnglishTranslations(tournamentEnglish),
    ],
  });
  local = TestBed.inject(LocalPlayerDbService);
  signInForTests({ _id: 'u1', groups: [] });
  await userDbSettled();
});

afterEach(() => {
  TestBed.inject(Dialog).closeAll();
  TestBed.resetTestingModule();
  vi.restoreAllMocks();
});

const linked = (id: string, recordId: string) => ({
  ...LocalDBPlayer.withoutRef(id),
  lastName: `Linked ${recordId}`,
  refs: [{ source: ORVL_DB, _id: recordId }],
  tags: [{ _id: 'qor:t1', name: 'club', color: 'red' }],
});

describe('LocalPlayerDbService', () => {
  it('holds the players only while the own list is switched on, with their tags', async () => {
    await TestBed.inject(UserDBService).savePlayer(linked('player-AAAA', '42'));
    await vi.waitFor(() => expect(TestBed.inject(UserDBService).players()).toHaveLength(1));
    expect(local.players).toEqual([]);
    await TestBed.inject(UserSettingsService).saveLocalPlayerDBSettings({});
    await vi.waitFor(() => expect(local.players.map((player) => player._id)).toEqual(['player-AAAA']));
    expect(local.getPlayerByRef({ source: ORVL_DB, _id: '42' })?._id).toBe('player-AAAA');
    expect((await firstValueFrom(TestBed.inject(TagManager).allTags)).map((tag) => tag.name)).toEqual(['club']);
  });

  it('updates, adds only new links and deletes, keeping the links index', async () => {
    await TestBed.inject(UserSettingsService).saveLocalPlayerDBSettings({});
    const first = await local.addPlayer(linked('', '42'));
    expect(await local.addPlayerIfNew(linked('', '42'))).toBe(first);
    const updated = await local.updatePlayer(first._id, { firstName: 'Ann', refs: [{ source: ORVL_DB, _id: '43' }] });
    expect(updated).toMatchObject({ firstName: 'Ann', lastName: 'Linked 42' });
    expect(local.getPlayerByRef({ source: ORVL_DB, _id: '42' })).toBeUndefined();
    expect(local.getPlayerByRef({ source: ORVL_DB, _id: '43' })?.firstName).toBe('Ann');
    const replaced = await local.updatePlayer(first._id, { ...LocalDBPlayer.withoutRef('ignored'), nickName: 'A' }, true);
    expect(replaced).toMatchObject({ _id: first._id, nickName: 'A', refs: [] });
    expect(replaced.lastName).toBeUndefined();
    await local.deletePlayer(first._id);
    await vi.waitFor(() => expect(TestBed.inject(UserDBService).players()).toEqual([]));
    expect(local.players).toEqual([]);
  });

  it('shows a failed save with the offer to reload, passes it on and leaves the players as they were', async () => {
    await TestBed.inject(UserSettingsService).saveLocalPlayerDBSettings({});
    const player = await local.addPlayer(linked('', '42'));
    vi.spyOn(TestBed.inject(UserDBService), 'savePlayer').mockRejectedValue(new Error('QuotaExceededError'));
    await expect(local.updatePlayer(player._id, { firstName: 'Changed' })).rejects.toThrow('QuotaExceededError');
    await expect(local.updatePlayer('player-NONE', {})).rejects.toThrow('Player not found');
    expect(local.getPlayer(player._id)?.firstName).toBeUndefined();

    await TestBed.inject(ApplicationRef).whenStable();
    const [pane] = document.querySelectorAll<HTMLElement>('.cdk-overlay-pane');
    expect(pane?.querySelector('h2')?.textContent).toBe('Unable to Save Player');
    expect(pane?.querySelector('qor-markdown strong')?.textContent).toBe('QuotaExceededError');
    const labels = Array.from(pane!.querySelectorAll('qor-button')).map((button) => button.textContent?.trim());
    expect(labels).toEqual(['Close', 'Reload App']);
    pane!.querySelector<HTMLElement>('qor-button.primary')?.click();
    expect(TestBed.inject(PAGE_RELOAD)).toHaveBeenCalledOnce();
  });
});
