import { TestBed } from '@angular/core/testing';

import type { DisplayState } from '../../config/display/qor-display-config';
import { FakeDisplayChannel } from '../testing/fake-display-channel';
import { BroadcastChannelAdapter } from './broadcast-channel-adapter';
import { DisplayChannel } from './display-channel';

const STATE: DisplayState = { screenId: 'check-in', themeId: 'light', displayWidgetControlValues: {} };
const OTHER: DisplayState = { ...STATE, screenId: 'other' };

function adapter() {
  const channel = new FakeDisplayChannel();
  TestBed.configureTestingModule({ providers: [BroadcastChannelAdapter, { provide: DisplayChannel, useValue: channel }] });
  return { channel, adapter: TestBed.inject(BroadcastChannelAdapter) };
}

describe('BroadcastChannelAdapter', () => {
  it.each([['registerDisplay'], ['registerEditor']] as const)('refuses %s before init', (operation) => {
    const { adapter: source } = adapter();
    expect(() => (operation === 'registerDisplay' ? source.registerDisplay('d1', undefined, undefined) : source.registerEditor('e1'))).toThrow(
      `Called \`${operation}()\` without calling \`init()\` first`,
    );
  });

  it('takes the messages addressed to every display or to its own id, says hello and bye', () => {
    const { channel, adapter: source } = adapter();
    const states: string[] = [];
    const configs: string[] = [];
    source.onStateUpdate.subscribe((state) => states.push(state.screenId));
    source.onMainConfigUpdate.subscribe((config) => configs.push(config.state.screenId));
    source.init();
    source.registerDisplay('d1', STATE, undefined);
    expect(channel.take()).toEqual([{ name: 'display_hello', data: { displayId: 'd1', state: STATE } }]);
    const main = { displayConfig: {} as never, generalConfig: { resultPageUrl: '' } };
    channel.receive('master_options_change', { state: STATE });
    channel.receive('master_options_change', { displayId: 'd2', state: OTHER });
    channel.receive('master_options_change', { displayId: 'd1', state: OTHER });
    channel.receive('master_set_main_config', { ...main, displayId: 'd2', state: OTHER });
    channel.receive('master_set_main_config', { ...main, state: STATE });
    channel.receive('master_set_main_config', { ...main, displayId: 'd1', state: OTHER });
    expect(states).toEqual(['check-in', 'other']);
    expect(configs).toEqual(['check-in', 'other']);
    source.unregisterDisplay('d1');
    channel.receive('master_options_change', { state: STATE });
    expect(states).toHaveLength(2);
    expect(channel.take()).toEqual([{ name: 'display_bye', data: { displayId: 'd1' } }]);
  });

  it('gives an editor only the configuration addressed to its own id', () => {
    const { channel, adapter: source } = adapter();
    const configs: (string | undefined)[] = [];
    source.onMainConfigUpdate.subscribe((config) => configs.push(config.state.screenId));
    source.init();
    source.registerEditor('e1');
    const main = { displayConfig: {} as never, generalConfig: { resultPageUrl: '' } };
    channel.receive('master_set_main_config', { ...main, state: STATE });
    channel.receive('master_set_main_config', { ...main, displayId: 'e1', state: OTHER });
    expect(configs).toEqual(['other']);
    expect(channel.take()).toEqual([{ name: 'editor_hello', data: { editorId: 'e1' } }]);
  });

  it('hands on a hello as a dump followed by a request for the state', () => {
    const { channel, adapter: source } = adapter();
    const seen: string[] = [];
    source.onFullTournamentUpdate.subscribe((dump) => seen.push(`dump ${dump.transactionNumber}`));
    source.onRequestState.subscribe(() => seen.push('state?'));
    source.onTransactionUpdate.subscribe((list) => seen.push(`transactions ${list.length}`));
    source.onTournamentClosed.subscribe((id) => seen.push(`bye ${id}`));
    source.init();
    source.init();
    const tournament = { tournamentId: 't1', transactionNumber: 4, transactionTimestamp: 0 };
    channel.receive('master_hello', { tournamentId: 't1', tournament });
    channel.receive('master_full_tournament', { tournamentId: 't1', tournament });
    channel.receive('master_new_tournament_transactions', { tournamentId: 't1', transactions: [] });
    channel.receive('master_bye', { tournamentId: 't1' });
    expect(seen).toEqual(['dump 4', 'state?', 'dump 4', 'transactions 0', 'bye t1']);
  });
});
