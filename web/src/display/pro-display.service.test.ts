import { TestBed } from '@angular/core/testing';
import { BehaviorSubject } from 'rxjs';

import { ResultPageService } from '../app/result-page/result-page.service';
import { AppConfigService } from '../config/app-config.service';
import { BUILT_IN_SCREEN } from '../config/display/built-in-display';
import type { DisplayState, QorDisplayConfig } from '../config/display/qor-display-config';
import { UserDBService } from '../data/user-db/user-db.service';
import { DisplayChannel } from './protocol/display-channel';
import { INITIAL_DISPLAY_STATE, ProDisplayService, resultPageUrl } from './pro-display.service';
import { FakeDisplayChannel } from './testing/fake-display-channel';

const CONFIG: QorDisplayConfig = { _id: 'qor-display-config', screens: [], themes: [], _attachments: {} };
const CHECK_IN: DisplayState = { screenId: 'check-in', themeId: 'light', displayWidgetControlValues: {} };

function service(slug = '') {
  const channel = new FakeDisplayChannel();
  const displayConfig$ = new BehaviorSubject(CONFIG);
  const saved: QorDisplayConfig[] = [];
  TestBed.configureTestingModule({
    providers: [
      { provide: DisplayChannel, useValue: channel },
      {
        provide: UserDBService,
        useValue: {
          displayConfig$,
          displayConfig: () => displayConfig$.value,
          saveDisplayConfig: async (config: QorDisplayConfig) => void saved.push(config),
        },
      },
      { provide: ResultPageService, useValue: { slug } },
      { provide: AppConfigService, useValue: { getLiveResultsUrl: () => 'https://live.example' } },
    ],
  });
  const displays = TestBed.inject(ProDisplayService);
  return { channel, displays, displayConfig$, saved };
}

describe('the result page address', () => {
  it.each([
    ['cup', 'https://live.example/cup'],
    ['', ''],
  ])('with the slug "%s" is "%s"', (slug, expected) => {
    expect(resultPageUrl('https://live.example', slug)).toBe(expected);
    const { channel } = service(slug);
    expect(channel.take()).toEqual([
      { name: 'master_set_main_config', data: { displayConfig: CONFIG, generalConfig: { resultPageUrl: expected }, state: INITIAL_DISPLAY_STATE } },
    ]);
  });
});

describe('ProDisplayService', () => {
  it('registers a hello without state with the global one, answers it alone and asks the feed for a dump', () => {
    const { channel, displays } = service();
    const requested: (string | undefined)[] = [];
    displays.fullTournamentUpdateRequestedSubject.subscribe((id) => requested.push(id));
    channel.take();
    channel.receive('display_hello', { displayId: 'd1' });
    channel.receive('display_hello', { displayId: 'd2', state: CHECK_IN });
    expect(displays.displays).toEqual([
      { displayId: 'd1', state: INITIAL_DISPLAY_STATE },
      { displayId: 'd2', state: CHECK_IN },
    ]);
    expect(channel.take().map(({ name, data }) => [name, (data as { displayId?: string }).displayId, (data as { state: DisplayState }).state.screenId])).toEqual([
      ['master_set_main_config', 'd1', 'default'],
      ['master_set_main_config', 'd2', 'check-in'],
    ]);
    expect(requested).toEqual([undefined, undefined]);
  });

  it('hands on requests with the tournament they name, so that the feed leaves another tournament unanswered', () => {
    const { channel, displays } = service();
    const full: (string | undefined)[] = [];
    const since: unknown[] = [];
    displays.fullTournamentUpdateRequestedSubject.subscribe((id) => full.push(id));
    displays.transactionsRequestedSubject.subscribe((request) => since.push(request));
    channel.receive('display_request_full_tournament', { displayId: 'd1', tournamentId: 'qor:Other' });
    channel.receive('display_request_transactions_since', { displayId: 'd1', tournamentId: 'qor:Other', transactionNumber: 3 });
    channel.receive('editor_hello', { editorId: 'e1' });
    expect(full).toEqual(['qor:Other', undefined]);
    expect(since).toEqual([{ tournamentId: 'qor:Other', number: 3 }]);
  });

  it('sends an options change to one display or to all, and a later display starts with the global state', () => {
    const { channel, displays } = service();
    channel.receive('display_hello', { displayId: 'd1' });
    channel.receive('display_hello', { displayId: 'd2' });
    channel.take();
    displays.sendOptionsUpdate('d2', 'matches', 'dark', {});
    displays.sendOptionsUpdate(undefined, 'check-in', 'light', {});
    expect(channel.take().map(({ data }) => data)).toEqual([
      { displayId: 'd2', state: { screenId: 'matches', themeId: 'dark', displayWidgetControlValues: {} } },
      { state: CHECK_IN },
    ]);
    expect(displays.displays.map((display) => display.state)).toEqual([CHECK_IN, CHECK_IN]);
    channel.receive('display_bye', { displayId: 'd1' });
    channel.receive('display_hello', { displayId: 'd3' });
    expect(displays.displays.map((display) => display.displayId)).toEqual(['d2', 'd3']);
    expect(displays.displays[1]?.state).toEqual(CHECK_IN);
  });

  it('sends the open tournament and its end, and nothing for a tournament that is not open', () => {
    const { channel, displays } = service();
    channel.take();
    const dump = { tournamentId: 't1', transactionNumber: 2, transactionTimestamp: 0 };
    displays.sendTournamentUpdate([]);
    displays.closeTournament();
    displays.initTournament(dump);
    displays.sendTournamentUpdate([{ number: 3 } as never]);
    displays.closeTournament();
    displays.closeTournament();
    expect(channel.take()).toEqual([
      { name: 'master_hello', data: { tournamentId: 't1', tournament: dump } },
      { name: 'master_new_tournament_transactions', data: { tournamentId: 't1', transactions: [{ number: 3 }] } },
      { name: 'master_bye', data: { tournamentId: 't1' } },
    ]);
  });

  it("stores an editor's configuration with bare Base64 and sends the stored one once", async () => {
    const { channel, displays, displayConfig$, saved } = service();
    const image = { content_type: 'image/png', data: 'data:image/png;base64,iVBO' };
    channel.take();
    channel.receive('editor_update_display_config', { ...CONFIG, _attachments: { 'a.png': image } });
    await vi.waitFor(() => expect(saved).toHaveLength(1));
    expect(saved[0]?._attachments['a.png']).toEqual({ content_type: 'image/png', data: 'iVBO' });
    expect(channel.take()).toEqual([]);
    displayConfig$.next(saved[0]!);
    expect(channel.take()).toHaveLength(1);
    expect(displays).toBeTruthy();
  });
});

describe('an incoming display configuration', () => {
  const screen = (id: string, widgetIds: string[]) => ({
    ...BUILT_IN_SCREEN,
    _id: id,
    widgets: widgetIds.map((widgetId) => ({ ...BUILT_IN_SCREEN.widgets[0]!, _id: widgetId })),
  });
  it.each([
    ['without screens', { _id: 'x', themes: [], _attachments: {} }, 'Missing properties in config: screens'],
    ['with the screen id "global"', { ...CONFIG, screens: [screen('global', [])] }, 'The screen id "global" is reserved'],
    ['with the widget id "_global"', { ...CONFIG, screens: [screen('a', ['_global'])] }, 'The widget id "_global" is reserved'],
    ['with the widget id "_screen"', { ...CONFIG, screens: [screen('a', ['_screen'])] }, 'The widget id "_screen" is reserved'],
    ['with a screen id twice', { ...CONFIG, screens: [screen('a', []), screen('a', [])] }, 'The screen id "a" is used twice'],
    ['with a widget id twice', { ...CONFIG, screens: [screen('a', ['w', 'w'])] }, 'The widget id "w" is used twice'],
  ])('%s is refused and nothing is stored', async (_case, document, message) => {
    const { displays, saved } = service();
    await expect(displays.storeDisplayConfig(document)).rejects.toThrow(message);
    expect(saved).toEqual([]);
  });

  it('with the same widget id on two screens is taken', async () => {
    const { displays, saved } = service();
    await displays.storeDisplayConfig({ ...CONFIG, screens: [screen('a', ['w']), screen('b', ['w'])] });
    expect(saved).toHaveLength(1);
  });
});
