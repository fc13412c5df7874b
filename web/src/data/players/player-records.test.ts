import { loadEngine } from '../../engine/engine-module-loader';
import type { Entry } from '../../engine/records/entries';
import { ENGINE_LOAD_TIMEOUT_MS } from '../../engine/testing/engine-load-timeout';
import { FEDERATION_RECORD } from '../testing/player-fixtures';
import { DBPlayer } from './db-player';
import { LocalDBPlayer } from './local-db-player';
import type { PlayerItem } from './player-item';
import { readReplicaRecords } from './replica-records';

beforeAll(() => loadEngine(), ENGINE_LOAD_TIMEOUT_MS);

const record = FEDERATION_RECORD;

const item = (firstName: string, lastName = ''): PlayerItem => ({
  _id: 'typed',
  firstName,
  lastName,
  categories: ['junior'],
  type: 'player_name',
});

describe('LocalDBPlayer', () => {
  it.each([
    ['both names', { firstName: 'Ann', lastName: 'Smith', nickName: 'Annie' }, 'Ann Smith'],
    ['a nickname only', { nickName: 'Annie' }, 'Annie'],
    ['the Chinese name before a single first name', { firstName: 'Ann', chineseName: '安' }, '安'],
    ['a last name only', { lastName: 'Smith' }, 'Smith'],
    ['a blank first name', { firstName: ' ', lastName: 'Smith' }, 'Smith'],
    ['blank names only', { firstName: '', lastName: '  ' }, '??'],
    ['no name', {}, '??'],
  ])('names a player with %s', (_case, names, expected) => {
    expect(LocalDBPlayer.getDisplayName(names)).toBe(expected);
  });

  it('makes an empty player, one linked to a record, and one from a typed name', () => {
    expect(LocalDBPlayer.withoutRef('player-AB12')).toEqual({
      _id: 'player-AB12',
      tags: [],
      categories: [],
      refs: [],
      source: 'local',
    });
    expect(LocalDBPlayer.fromDBPlayer('player-AB12', record)).toEqual({
      _id: 'player-AB12',
      firstName: 'Mara',
      lastName: 'Lindqvist',
      chineseName: '林',
      tags: [],
      categories: ['women'],
      refs: [{ source: 'playerdb-table_soccer-orvl', _id: '42' }],
      source: 'local',
    });
    expect(LocalDBPlayer.fromSimplePlayer('p', item('Ann Mary Smith'))).toMatchObject({
      firstName: 'Ann Mary',
      lastName: 'Smith',
      categories: ['junior'],
      refs: [],
    });
    expect(LocalDBPlayer.fromSimplePlayer('p', item('Ann Mary', 'Smith'))).toMatchObject({
      firstName: 'Ann Mary',
      lastName: 'Smith',
    });
  });

  it('drafts unknown players from their typed name or their names', () => {
    const place = { disciplineName: 'Singles', disciplineShortName: 'S', lastStageName: '', lastStageResult: -1 };
    expect(LocalDBPlayer.fromUnknownPlayer('p', { _id: 'x', name: 'Ann van Wendel', ...place })).toEqual({
      ...LocalDBPlayer.withoutRef('p'),
      firstName: 'Ann',
      lastName: 'van Wendel',
    });
    const recordPlayer = { _id: '42', firstName: 'Mara', lastName: 'Lindqvist', source: record.source, ...place };
    expect(LocalDBPlayer.fromUnknownPlayer('p', recordPlayer)).toEqual({
      ...LocalDBPlayer.withoutRef('p'),
      firstName: 'Mara',
      lastName: 'Lindqvist',
    });
  });

  it('tells local players from federation records', () => {
    expect(LocalDBPlayer.isLocalDBPlayer(LocalDBPlayer.withoutRef('p'))).toBe(true);
    expect(LocalDBPlayer.isLocalDBPlayer(record)).toBe(false);
    expect(DBPlayer.isExternalDBPlayer(record)).toBe(true);
    for (const value of [LocalDBPlayer.withoutRef('p'), { _id: 'x' }, null, 'local', [record]]) {
      expect(DBPlayer.isExternalDBPlayer(value)).toBe(false);
    }
  });
});

describe('DBPlayer.fromEntry', () => {
  const entry: Entry = {
    _id: '42',
    type: 'player',
    firstName: 'Mara',
    lastName: 'Lindqvist',
    categories: ['women'],
    reference: [
      { _id: '42', database: 'playerdb-table_soccer-orvl' },
      { _id: 'player-AB12', database: 'local' },
    ],
  };

  it('reads the record of a player entry from its first reference', () => {
    expect(DBPlayer.fromEntry(entry)).toEqual({
      _id: '42',
      firstName: 'Mara',
      lastName: 'Lindqvist',
      clubMemberships: [],
      categories: ['women'],
      type: 'player',
      source: 'playerdb-table_soccer-orvl',
    });
  });

  it('refuses other entries and player entries without references', () => {
    expect(() => DBPlayer.fromEntry({ _id: 'n', type: 'player_name', name: 'Ann' })).toThrow(
      '[DBPlayer.fromEntry] Invalid entry type: player_name',
    );
    for (const reference of [undefined, []]) {
      expect(() => DBPlayer.fromEntry({ ...entry, reference })).toThrow('[DBPlayer.fromEntry] Invalid entry reference');
    }
  });
});

describe('readReplicaRecords', () => {
  it('skips what is no record, reads missing parts as empty and counts each repair', () => {
    const documents = [
      { _id: '1001', _rev: '1-a', firstName: 'Mara', lastName: 'Lindqvist', categories: ['women'], birthYear: 1994 },
      { _id: '_design/players', views: {} },
      'a text',
      { firstName: 'No id' },
      { _id: '1002', lastName: 'Berger', categories: 'men' },
    ];
    const { records, faults } = readReplicaRecords(documents, 'playerdb-table_soccer-orvl');
    expect(records).toEqual([
      {
        _id: '1001',
        firstName: 'Mara',
        lastName: 'Lindqvist',
        categories: ['women'],
        birthYear: 1994,
        clubMemberships: [],
        type: 'player',
        source: 'playerdb-table_soccer-orvl',
      },
      {
        _id: '1002',
        firstName: '',
        lastName: 'Berger',
        categories: [],
        clubMemberships: [],
        type: 'player',
        source: 'playerdb-table_soccer-orvl',
      },
    ]);
    expect(faults).toBe(3);
  });
});
