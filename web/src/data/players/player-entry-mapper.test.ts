import { loadEngine } from '../../engine/engine-module-loader';
import type { Entry } from '../../engine/records/entries';
import { ENGINE_LOAD_TIMEOUT_MS } from '../../engine/testing/engine-load-timeout';
import { ORVL } from '../testing/finished-tournament';
import { FEDERATION_RECORD } from '../testing/player-fixtures';
import { LocalDBPlayer } from './local-db-player';
import { PlayerEntryMapper } from './player-entry-mapper';
import type { PlayerItem } from './player-item';
import { typedNameId } from './typed-name-id';

beforeAll(() => loadEngine(), ENGINE_LOAD_TIMEOUT_MS);

// SHA-1 of "anna müller" with "ü" as the one byte 0xFC.
const ANNA_MUELLER_ID = '47194b3156285f87a5f9dd67e3b720b7096bb496';
const HANS_MUELLER_ID = '1da394a29d0182da745ac313087e753a328fb05f';
const NO_PARTNER = { _id: '<qor-no-partner>', firstName: '', lastName: '', categories: [], type: 'pre-registration-no-partner' };

const item = (type: PlayerItem['type'], source?: string): PlayerItem => ({
  _id: 'p1',
  firstName: 'Ann',
  lastName: 'Berg ',
  categories: ['junior'],
  type,
  ...(source ? { source } : {}),
});
const playerEntry: Entry = {
  _id: '42',
  type: 'player',
  firstName: 'Mara',
  lastName: 'Lindqvist',
  categories: ['women'],
  reference: [{ _id: '42', database: ORVL }, { _id: 'player-AB12', database: 'local' }],
};

describe('PlayerEntryMapper', () => {
  it.each<[string, () => unknown, unknown]>([
    [
      'fromLocalPlayer',
      () => PlayerEntryMapper.fromLocalPlayer({ ...LocalDBPlayer.withoutRef('player-AB12'), lastName: 'Berg', categories: ['men'] }),
      { _id: 'player-AB12', firstName: '', lastName: 'Berg', nickName: '', categories: ['men'], type: 'player', source: 'local' },
    ],
    [
      'fromExternalPlayer',
      () => PlayerEntryMapper.fromExternalPlayer(FEDERATION_RECORD),
      { _id: '42', firstName: 'Mara', lastName: 'Lindqvist', nickName: '林', categories: ['women'], type: 'player', source: ORVL },
    ],
    ['fromEntry of a missing partner', () => PlayerEntryMapper.fromEntry({ _id: '<qor-no-partner>', type: 'pre-registration-no-partner' }), NO_PARTNER],
    [
      'fromEntry of a player',
      () => PlayerEntryMapper.fromEntry(playerEntry),
      { _id: '42', firstName: 'Mara', lastName: 'Lindqvist', categories: ['women'], type: 'player', source: ORVL },
    ],
    [
      'fromEntry of a typed name',
      () => PlayerEntryMapper.fromEntry({ _id: 'n1', type: 'player_name', name: 'Ann Berg' }),
      { _id: 'n1', firstName: 'Ann Berg', lastName: '', categories: [], type: 'player_name' },
    ],
    [
      'fromEntry of a team name',
      () => PlayerEntryMapper.fromEntry({ _id: 't1', type: 'team_name', name: 'Kickers' }),
      { _id: 't1', firstName: 'Kickers', lastName: '', categories: [], type: 'team_name' },
    ],
    ['fromEntry of a team', () => PlayerEntryMapper.fromEntry({ _id: 't2', type: 'team', players: [] }), undefined],
    ['fromNoPartner', () => PlayerEntryMapper.fromNoPartner(), NO_PARTNER],
    [
      'fromString',
      () => PlayerEntryMapper.fromString('  Anna Müller '),
      { _id: ANNA_MUELLER_ID, firstName: '  Anna Müller ', lastName: '', categories: [], type: 'player_name' },
    ],
    [
      'fromFromName with an id',
      () => PlayerEntryMapper.fromFromName('n7', 'Hans', 'Müller'),
      { _id: 'n7', firstName: 'Hans', lastName: 'Müller', categories: [], type: 'player_name' },
    ],
    [
      'fromFromName without an id',
      () => PlayerEntryMapper.fromFromName(undefined, 'Hans', 'Müller'),
      { _id: HANS_MUELLER_ID, firstName: 'Hans', lastName: 'Müller', categories: [], type: 'player_name' },
    ],
    [
      'fromUnknownPlayerName',
      () =>
        PlayerEntryMapper.fromUnknownPlayerName({
          _id: 'u1',
          name: 'Ann van Wendel',
          disciplineName: 'Singles',
          disciplineShortName: 'S',
          lastStageName: '',
          lastStageResult: -1,
        }),
      { _id: 'u1', firstName: 'Ann', lastName: 'van Wendel', categories: [], type: 'player_name' },
    ],
    [
      'toEntry of a missing partner',
      () => PlayerEntryMapper.toEntry(item('player'), 'pre-registration-no-partner'),
      { _id: '<qor-no-partner>', type: 'pre-registration-no-partner' },
    ],
    [
      'toEntry of a typed name',
      () => PlayerEntryMapper.toEntry(item('player_name')),
      { _id: 'p1', type: 'player_name', name: 'Ann Berg', paused: false },
    ],
    [
      'toEntry of a team name',
      () => PlayerEntryMapper.toEntry(item('player'), 'team_name'),
      { _id: 'p1', type: 'team_name', name: 'Ann Berg', reference: [], paused: false },
    ],
    [
      'toEntry of a record player',
      () => PlayerEntryMapper.toEntry(item('player', ORVL)),
      { _id: 'p1', type: 'player', firstName: 'Ann', lastName: 'Berg ', categories: ['junior'], reference: [{ _id: 'p1', database: ORVL }] },
    ],
    [
      'toEntry of a player of no database',
      () => PlayerEntryMapper.toEntry({ ...item('player'), categories: undefined as unknown as string[] }),
      { _id: 'p1', type: 'player', firstName: 'Ann', lastName: 'Berg ', categories: [], reference: [] },
    ],
  ])('%s', (_case, convert, expected) => {
    expect(convert()).toEqual(expected);
  });

  it('marks a deleted player with a fresh id', () => {
    const [first, second] = [PlayerEntryMapper.fromNull(), PlayerEntryMapper.fromNull()];
    expect(first).toMatchObject({ firstName: '<deleted>', lastName: '<deleted>', categories: [], type: 'player_name' });
    expect(first._id).toMatch(/^qor:/);
    expect(first._id).not.toBe(second._id);
  });
});

describe('typedNameId', () => {
  it('gives one id to the ways of typing one name', () => {
    const ids = ['Müller, Hans', 'hans  MÜLLER', ' Hans Müller', 'HANS MÜLLER'].map(typedNameId);
    expect(new Set(ids)).toEqual(new Set([HANS_MUELLER_ID]));
    expect(typedNameId('Cy')).toBe(typedNameId(' cy '));
    expect(typedNameId('Ann Berg')).not.toBe(typedNameId('Berg Ann'));
  });
});
