import type { DBPlayer } from '../data/players/db-player';
import type { LocalDBPlayer } from '../data/players/local-db-player';
import type { PlayerItem } from '../data/players/player-item';
import { databaseTagOf } from './db-player-tag-rows';
import { dbPlayerDetailsView, PlayerRecordLookup } from './db-player-details-view';

const ORVL = 'playerdb-table_soccer-orvl';
const record: DBPlayer = { _id: 'f1', firstName: 'Mara', lastName: 'Lind', categories: [], clubMemberships: [], type: 'player', source: ORVL };
const linked: LocalDBPlayer = { _id: 'l1', firstName: 'Mara', lastName: 'Lind', tags: [], categories: [], refs: [{ source: ORVL, _id: 'f1' }], source: 'local' };
const unlinked: LocalDBPlayer = { ...linked, _id: 'l2', refs: [] };
const expired: LocalDBPlayer = { ...linked, _id: 'l3', refs: [{ source: ORVL, _id: 'gone' }] };

function lookup(loaded: string[]): PlayerRecordLookup {
  const records = new Map<string, LocalDBPlayer | DBPlayer>([
    [`${ORVL}/f1`, record],
    ['local/l1', linked],
    ['local/l2', unlinked],
    ['local/l3', expired],
  ]);
  return {
    getPlayer: (source, id) => (source === ORVL && !loaded.includes(ORVL) ? undefined : records.get(`${source}/${id}`)),
    getLocalPlayerByRefs: (refs) => (refs.some((ref) => ref._id === 'f1') ? linked : undefined),
    loadedExternalDatabases: loaded,
  };
}

const item = (id: string, source?: string): PlayerItem => ({
  _id: id,
  firstName: 'Typed',
  lastName: 'Name',
  categories: [],
  type: 'player',
  ...(source ? { source } : {}),
});

describe('dbPlayerDetailsView', () => {
  it.each([
    ['a federation record with its local player', item('f1', ORVL), [ORVL], { local: 'l1', federation: 'f1', missing: false }],
    ['a linked local player', item('l1', 'local'), [ORVL], { local: 'l1', federation: 'f1', missing: false }],
    ['a local player without link', item('l2', 'local'), [ORVL], { local: 'l2', federation: undefined, missing: false }],
    ['a local player whose record expired', item('l3', 'local'), [ORVL], { local: 'l3', federation: undefined, missing: true }],
    ['the same while that database is not loaded', item('l3', 'local'), [], { local: 'l3', federation: undefined, missing: false }],
    ['a typed name', item('x'), [ORVL], { local: undefined, federation: undefined, missing: false }],
  ])('%s', (_, selected, loaded, expected) => {
    const view = dbPlayerDetailsView(selected, lookup(loaded));
    expect({ local: view.local?._id, federation: view.federation?._id, missing: view.federationMissing }).toEqual(expected);
  });

  it('heads with the record, else with the item', () => {
    expect(dbPlayerDetailsView(item('f1', ORVL), lookup([ORVL])).shown).toBe(record);
    expect(dbPlayerDetailsView(item('x'), lookup([ORVL])).shown).toMatchObject({ firstName: 'Typed' });
  });
});

describe('databaseTagOf', () => {
  const petanque = [{ id: 'fpu', shortName: 'FPU', playerDatabase: 'playerdb-petanque-fpu' }] as never[];

  it.each([
    [{ ...record, nationalLicence: 'A' }, { text: 'ORVL - A', licence: 'A', styleClass: 'orvl' }],
    [record, { text: 'ORVL', styleClass: 'orvl' }],
    [linked, { text: 'Local', styleClass: 'local' }],
    [{ ...record, source: 'playerdb-table_soccer-zeb' }, { text: 'ZEB', styleClass: 'zeb' }],
    [{ ...record, source: 'playerdb-petanque-fpu' }, { text: 'FPU', styleClass: 'fpu' }],
    [{ ...record, source: 'elsewhere' }, undefined],
  ])('%#: the tag of %j', (player, tag) => {
    expect(databaseTagOf(player, petanque)).toEqual(tag);
  });
});
