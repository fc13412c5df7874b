import type { DBPlayer } from '../../data/players/db-player';
import { LocalDBPlayer } from '../../data/players/local-db-player';
import type { PlayerItem } from '../../data/players/player-item';
import { loadEngine } from '../../engine/engine-module-loader';
import { ENGINE_LOAD_TIMEOUT_MS } from '../../engine/testing/engine-load-timeout';
import { AddPlayerFlow, type AddPlayerLookup } from './add-player-flow';

beforeAll(() => loadEngine(), ENGINE_LOAD_TIMEOUT_MS);

const ORVL = 'playerdb-table_soccer-orvl';
const RECORD: DBPlayer = { _id: '1001', firstName: 'Lena', lastName: 'Berg', categories: ['women'], clubMemberships: [], type: 'player', source: ORVL };
const OWN = { ...LocalDBPlayer.withoutRef('player-OWN1'), firstName: 'Own' };
const LINKED = { ...LocalDBPlayer.withoutRef('player-LNK1'), firstName: 'Linked', refs: [{ source: ORVL, _id: '1002' }] };

const lookup: AddPlayerLookup = {
  getLocalPlayer: (id) => [OWN, LINKED].find((player) => player._id === id),
  getLocalPlayerByRefs: (refs) => (refs.some((ref) => ref.source === ORVL && ref._id === '1002') ? LINKED : undefined),
  getPlayer: (source, id) => (source === ORVL && id === '1001' ? RECORD : undefined),
  newPlayerId: async () => 'player-NEW1',
};
const item = (source: string, id: string): PlayerItem => ({ _id: id, firstName: '', lastName: '', categories: [], type: 'player', source });

describe('the add dialog flow', () => {
  const flow = new AddPlayerFlow(lookup, true);

  it('starts in the search with linking on, else with an empty new player in the form', async () => {
    expect(await flow.start()).toEqual({ step: 'search' });
    expect(await new AddPlayerFlow(lookup, false).start()).toEqual({ step: 'edit', player: LocalDBPlayer.withoutRef('player-NEW1') });
  });

  it.each([
    { typed: 'Ann Mary Smith', firstName: 'Ann Mary', lastName: 'Smith' },
    { typed: ' Zed ', firstName: 'Zed', lastName: undefined },
  ])('"$typed" without a database gives $firstName / $lastName', async ({ typed, firstName, lastName }) => {
    const state = await flow.withoutDatabase(typed);
    expect(state.step).toBe('edit');
    expect(state.player).toMatchObject({ _id: 'player-NEW1', refs: [] });
    expect([state.player?.firstName, state.player?.lastName]).toEqual([firstName, lastName]);
  });

  it.each([
    { chosen: item('local', 'player-OWN1'), state: { step: 'edit', player: OWN } },
    { chosen: item(ORVL, '1002'), state: { step: 'edit', player: LINKED } },
    { chosen: item(ORVL, '1001'), state: { step: 'search-details', selection: RECORD } },
  ])('choosing $chosen.source $chosen._id leads to $state.step', ({ chosen, state }) =>
    expect(flow.choose(chosen)).toEqual(state),
  );

  it.each([
    { chosen: item('local', 'player-GONE'), error: 'Local player not found' },
    { chosen: item(ORVL, '9999'), error: 'External player not found' },
  ])('fails with "$error"', ({ chosen, error }) => expect(() => flow.choose(chosen)).toThrow(error));

  it('starts again after a save with add-another, else closes', async () => {
    expect(await flow.afterSave(true)).toEqual({ step: 'search' });
    expect(await new AddPlayerFlow(lookup, false).afterSave(true)).toMatchObject({ step: 'edit', player: { _id: 'player-NEW1' } });
    expect(await flow.afterSave(false)).toBeUndefined();
  });

  it('goes from the record to a new linked player with its names', async () => {
    const details = await flow.next({ step: 'search', selection: RECORD });
    expect(details).toEqual({ step: 'search-details', selection: RECORD });
    const edit = await flow.next(details);
    expect(edit).toEqual({ step: 'edit', selection: RECORD, player: LocalDBPlayer.fromDBPlayer('player-NEW1', RECORD) });
    expect(edit.player).toMatchObject({ firstName: 'Lena', lastName: 'Berg', refs: [{ source: ORVL, _id: '1001' }] });
  });
});
