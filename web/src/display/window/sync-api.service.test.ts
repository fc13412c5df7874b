import { TestBed } from '@angular/core/testing';
import { Subject } from 'rxjs';

import { DisplayConfigService } from '../../config/display/display-config.service';
import { BUILT_IN_SCREEN, BUILT_IN_THEME } from '../../config/display/built-in-display';
import type { DisplayMainConfig, QorDisplayConfig } from '../../config/display/qor-display-config';
import { BroadcastChannelAdapter } from '../protocol/broadcast-channel-adapter';
import { DisplayChannel } from '../protocol/display-channel';
import { FakeDisplayChannel } from '../testing/fake-display-channel';
import { DisplayTournamentService, type ReplayOutcome } from './display-tournament.service';
import { MediaLibraryService } from './media-library.service';
import { ScreenConfigService } from './screen-config.service';
import { OPTIONS_KEY, SyncApiService } from './sync-api.service';
import { ThemeConfigService } from './theme-config.service';

const CONFIG: QorDisplayConfig = {
  _id: 'qor-display-config',
  screens: [BUILT_IN_SCREEN, { ...BUILT_IN_SCREEN, _id: 'check-in', name: 'Check-in' }],
  themes: [BUILT_IN_THEME, { ...BUILT_IN_THEME, _id: 'light', dark: false }],
  _attachments: {},
};

function start(outcomes: ReplayOutcome[] = []) {
  const channel = new FakeDisplayChannel();
  const tournament = {
    currentTournamentId: 't1',
    loadDump: vi.fn(),
    destroy: vi.fn(),
    handleNewTransactions: async () => outcomes.shift() ?? { kind: 'replayed' },
  };
  TestBed.configureTestingModule({
    providers: [
      SyncApiService,
      ScreenConfigService,
      ThemeConfigService,
      MediaLibraryService,
      BroadcastChannelAdapter,
      { provide: DisplayChannel, useValue: channel },
      { provide: DisplayTournamentService, useValue: tournament },
      { provide: DisplayConfigService, useValue: { getDisplayConfig: () => CONFIG } },
    ],
  });
  return { channel, sync: TestBed.inject(SyncApiService), screens: TestBed.inject(ScreenConfigService) };
}

const MAIN: DisplayMainConfig = {
  displayConfig: CONFIG,
  generalConfig: { resultPageUrl: 'https://live.example/cup' },
  state: { screenId: 'check-in', themeId: 'light', displayWidgetControlValues: {} },
};

describe('SyncApiService', () => {
  beforeEach(() => sessionStorage.clear());

  it('says hello with its last state and keeps id, screens and state for a reload', async () => {
    const { channel, sync } = start();
    await sync.init(TestBed.inject(BroadcastChannelAdapter), undefined);
    const [hello] = channel.take();
    expect(hello).toMatchObject({ name: 'display_hello', data: { state: undefined } });
    const { displayId } = hello!.data as { displayId: string };
    expect(displayId).toMatch(/^[A-Za-z0-9_-]{8}$/);
    channel.receive('master_set_main_config', { ...MAIN, displayId });
    expect(JSON.parse(sessionStorage.getItem(OPTIONS_KEY)!)).toEqual(MAIN.state);
    sync.destroy();
    expect(channel.take()).toEqual([{ name: 'display_bye', data: { displayId } }]);

    TestBed.resetTestingModule();
    const again = start();
    expect(again.sync.state).toEqual(MAIN.state);
    expect(again.screens.getScreen(again.screens.selectedScreenId).name).toBe('Check-in');
    await again.sync.init(TestBed.inject(BroadcastChannelAdapter), undefined);
    expect(again.channel.take()).toEqual([{ name: 'display_hello', data: { displayId, state: MAIN.state } }]);
  });

  it.each([
    ['without screens', { ...MAIN, displayConfig: { ...CONFIG, screens: undefined } }],
    ['with a screen "global"', { ...MAIN, displayConfig: { ...CONFIG, screens: [{ ...BUILT_IN_SCREEN, _id: 'global' }] } }],
  ])('keeps what it shows when a configuration %s arrives', async (_case, config) => {
    const { channel, sync, screens } = start();
    await sync.init(TestBed.inject(BroadcastChannelAdapter), undefined);
    channel.receive('master_set_main_config', MAIN);
    channel.receive('master_set_main_config', config as unknown as DisplayMainConfig);
    expect(screens.listScreens().map((screen) => screen._id)).toEqual(['default', 'check-in']);
    expect(sync.state).toEqual(MAIN.state);
  });

  it('asks for what is missing after a gap, for the whole tournament after a failure, one request at a time', async () => {
    const { channel, sync } = start([
      { kind: 'gap', after: 4 },
      { kind: 'gap', after: 4 },
      { kind: 'replayed' },
      { kind: 'failed', error: new Error('not based on the last') },
      { kind: 'ignored' },
    ]);
    await sync.init(TestBed.inject(BroadcastChannelAdapter), undefined);
    channel.take();
    const arrive = async () => {
      channel.receive('master_new_tournament_transactions', { tournamentId: 't1', transactions: [] });
      await Promise.resolve();
      await Promise.resolve();
    };
    for (let count = 0; count < 5; count += 1) await arrive();
    const { displayId } = sync;
    expect(channel.take()).toEqual([
      { name: 'display_request_transactions_since', data: { displayId, tournamentId: 't1', transactionNumber: 4 } },
      { name: 'display_request_full_tournament', data: { displayId, tournamentId: 't1' } },
    ]);
  });

  it('answers a tournament hello with its state', async () => {
    const { channel, sync } = start();
    await sync.init(TestBed.inject(BroadcastChannelAdapter), undefined);
    channel.receive('master_set_main_config', MAIN);
    channel.take();
    const tournament = { tournamentId: 't1', transactionNumber: 0, transactionTimestamp: 0 };
    channel.receive('master_hello', { tournamentId: 't1', tournament });
    expect(channel.take()).toEqual([{ name: 'display_current_state', data: { displayId: sync.displayId, state: MAIN.state } }]);
  });
});
