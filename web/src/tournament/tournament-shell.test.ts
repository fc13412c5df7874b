import { Subject } from 'rxjs';

import type { StoredTransaction } from '../data/tournament-store/stored-transaction';
import type { TransactionsRequest } from '../display/pro-display.service';
import type { Logger } from '../engine/logging/logger';
import type { Transaction } from '../engine/records/transaction';
import type { TournamentReader } from '../engine/tournament-reader';
import { currentView } from './current-view';
import { type FedDisplays, feedDisplays } from './display-feed';
import { overflowMenuItems } from './overflow-menu-items';
import { tournamentRouteName, tournamentSidebarItems } from './tournament-sidebar-items';

const icons = (state: Parameters<typeof tournamentSidebarItems>[0], share = false, route = '') =>
  tournamentSidebarItems(state, share, route).map((item) => (item.kind === 'item' ? item.icon : '|'));

describe('the tournament sidebar', () => {
  it.each([
    ['planned', false, ['foosball', 'tv', 'settings']],
    ['planned', true, ['foosball', 'chat', 'tv', 'settings']],
    ['pre-registration', false, ['add-player', 'foosball', 'tv', 'settings']],
    ['check-in', false, ['add-player', 'foosball', 'tv', 'settings']],
    ['running', true, ['star', 'emoji_events', '|', 'add-player', 'foosball', 'chat', 'tv', 'settings']],
    ['finished', false, ['star', 'emoji_events', '|', 'add-player', 'foosball', 'tv', 'settings']],
  ] as const)('in state %s (sharing %s) shows %j', (state, share, expected) => {
    expect(icons(state, share)).toEqual(expected);
  });

  it.each([
    [['qor:Cup', 'settings', 'info'], 'settings', 'settings'],
    [['qor:Cup', 'settings', 'expert'], 'settings', 'settings'],
    [['qor:Cup', 'entries', 'pre-registration'], 'pre-registration', 'add-player'],
    [['qor:Cup', 'd1', 's1', 'main'], 'main', 'emoji_events'],
    [['qor:Cup', 'active'], 'active', 'star'],
  ])('marks the item of %j', (segments, name, icon) => {
    expect(tournamentRouteName(segments)).toBe(name);
    const active = tournamentSidebarItems('running', false, name).filter((item) => item.kind === 'item' && item.active);
    expect(active.map((item) => item.kind === 'item' && item.icon)).toEqual([icon]);
  });
});

describe('the tournament overflow menu', () => {
  const actions = { toggleFullscreen: () => undefined, endTournament: () => undefined };
  const top = [{ label: 'TOP', icon: 'settings', choose: () => undefined }];
  const end = [{ label: 'END', icon: 'delete', choose: () => undefined }];

  it.each([
    ['planned', false, ['TOP', 'TOURNAMENT-MENU-FULLSCREEN_ENTER', 'END']],
    ['check-in', true, ['TOP', 'TOURNAMENT-MENU-FULLSCREEN_EXIT', 'END']],
    ['running', false, ['TOP', 'TOURNAMENT-MENU-PRINT', 'TOURNAMENT-MENU-FULLSCREEN_ENTER', 'END', 'TOURNAMENT-MENU-END_TOURNAMENT']],
    ['finished', false, ['TOP', 'TOURNAMENT-MENU-PRINT', 'TOURNAMENT-MENU-FULLSCREEN_ENTER', 'END']],
  ] as const)('in state %s (full screen %s) offers %j', (state, fullscreen, labels) => {
    const items = overflowMenuItems(state, fullscreen, { ...actions, print: () => undefined }, { top, end });
    expect(items.map((item) => item.label)).toEqual(labels);
  });

  it('offers no print until a print dialog is bound', () => {
    expect(overflowMenuItems('running', false, actions).map((item) => item.icon)).toEqual(['fullscreen', 'disabled_by_default']);
  });
});

describe('the current view', () => {
  const reader = (running: string[]) =>
    ({
      runningDisciplinesByTournament: () => running.map((_id) => ({ _id })),
      latestStageOrNullByDiscipline: (id: string, includeCancelled: boolean) =>
        includeCancelled ? { _id: 'cancelled' } : id === 'd2' ? null : { _id: `${id}-stage` },
    }) as unknown as TournamentReader;

  it.each([
    [[], undefined, { disciplineId: '', stageId: '' }],
    [['d1', 'd3'], 'd3', { disciplineId: 'd3', stageId: 'd3-stage' }],
    [['d2'], 'd2', { disciplineId: 'd2', stageId: '' }],
  ])('among running %j choosing %s is %j', (running, chosen, expected) => {
    const offered: string[][] = [];
    const choose = (disciplines: readonly { _id: string }[]) => (offered.push(disciplines.map((each) => each._id)), chosen);
    expect(currentView(reader(running), 'qor:Cup', choose)).toEqual(expected);
    expect(offered).toEqual([running]);
  });
});

describe('the display feed', () => {
  it('sends a dump first, each transaction alone, answers requests for this tournament only, and ends with its subscription', async () => {
    const sent: unknown[] = [];
    const displays: FedDisplays = {
      initTournament: (dump) => void sent.push(['init', dump.transactionNumber]),
      sendFullTournamentUpdate: (dump) => void sent.push(['full', dump.transactionNumber]),
      sendTournamentUpdate: (transactions) => void sent.push(['update', transactions.map((each) => each.number)]),
      fullTournamentUpdateRequestedSubject: new Subject<string | undefined>(),
      transactionsRequestedSubject: new Subject<TransactionsRequest>(),
    };
    const transactions = new Subject<Transaction>();
    let number = 3;
    const errors: unknown[] = [];
    const log = { error: (...parts: unknown[]) => errors.push(parts) } as unknown as Logger;
    const feed = feedDisplays(
      {
        tournamentId: 'qor:Cup',
        getDump: async () => ({ tournamentId: 'qor:Cup', transactionNumber: number, transactionTimestamp: 0 }),
        transactions: () => transactions,
        getTransactionsSince: async (after) => {
          if (after < 0) throw new Error('unreadable');
          return [{ number: after + 1 }, { number: after + 2 }] as StoredTransaction[];
        },
      },
      displays,
      log,
    );
    transactions.next({ number: 4 } as Transaction);
    transactions.next({ number: 5 } as Transaction);
    number = 5;
    displays.fullTournamentUpdateRequestedSubject.next(undefined);
    displays.fullTournamentUpdateRequestedSubject.next('qor:Other');
    displays.fullTournamentUpdateRequestedSubject.next('qor:Cup');
    displays.transactionsRequestedSubject.next({ tournamentId: 'qor:Other', number: 1 });
    displays.transactionsRequestedSubject.next({ tournamentId: 'qor:Cup', number: 3 });
    displays.transactionsRequestedSubject.next({ tournamentId: 'qor:Cup', number: -1 });
    await vi.waitFor(() => expect(errors).toHaveLength(1));
    feed.unsubscribe();
    transactions.next({ number: 6 } as Transaction);
    displays.fullTournamentUpdateRequestedSubject.next(undefined);
    expect(sent).toEqual([
      ['init', 3],
      ['update', [4]],
      ['update', [5]],
      ['full', 5],
      ['full', 5],
      ['update', [4, 5]],
    ]);
  });
});
