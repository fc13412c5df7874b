import { typedNameId } from '../data/players/typed-name-id';
import { loadEngine } from '../engine/engine-module-loader';
import { ENGINE_LOAD_TIMEOUT_MS } from '../engine/testing/engine-load-timeout';
import { NO_PARTNER_ID } from '../engine/records/entries';
import { NO_PARTNER_SEARCH_TEXT, SearchItems } from './search-items';
import { createSearchSource } from './search-source';

beforeAll(() => loadEngine(), ENGINE_LOAD_TIMEOUT_MS);

describe('SearchItems', () => {
  it('gives a typed name the one id of its name however it is written', () => {
    const written = ['Müller, Hans', 'Hans Müller', '  hans   MÜLLER '].map((text) => SearchItems.fromTypedText(text));
    expect(new Set(written.map((item) => item.id))).toEqual(new Set([typedNameId('Hans Müller')]));
    expect(written[0]).toMatchObject({
      searchText: 'Müller, Hans',
      renderer: 'player-name',
      data: { firstName: 'Hans', lastName: 'Müller', type: 'player_name', categories: [] },
    });
  });

  it.each([
    [
      'a record with a nickname',
      () => SearchItems.dbPlayer({ _id: 'r1', firstName: 'Ann', lastName: 'Berg', nickName: 'Bee', categories: ['women'], type: 'player', source: 'local' }),
      { id: 'r1', searchText: 'Ann Berg Bee', renderer: 'db-player', hasDetails: true },
    ],
    [
      'a record without one',
      () => SearchItems.dbPlayer({ _id: 'r2', firstName: 'Bo', lastName: 'Ek', nickName: '', categories: [], type: 'player' }),
      { id: 'r2', searchText: 'Bo Ek' },
    ],
    [
      'a player entry',
      () => SearchItems.fromEntry({ _id: 'e1', type: 'player', firstName: 'Cleo', lastName: 'Lind' }),
      { id: 'e1', searchText: 'Cleo Lind', data: { _id: 'e1', firstName: 'Cleo', lastName: 'Lind', type: 'player', categories: [] }, showDbIcon: true },
    ],
    [
      'a named team',
      () => SearchItems.fromEntry({ _id: 't1', type: 'team_name', name: 'Kickers' }),
      { id: 't1', searchText: 'Kickers', data: { firstName: 'Kickers', lastName: '', type: 'team_name' } },
    ],
    [
      'a team by id and name',
      () => SearchItems.fromIdAndName('t2', 'Ann / Bo', 'team'),
      { id: 't2', searchText: 'Ann / Bo', data: { type: 'team' } },
    ],
    [
      'a saved name',
      () => SearchItems.fromSavedPlayer({ _id: 's1', firstName: 'Dan', lastName: 'Ek', categories: ['men'], type: 'player_name' }),
      { id: 's1', searchText: 'Dan Ek', data: { categories: ['men'] }, showDbIcon: false },
    ],
    [
      'the no-partner option',
      () => SearchItems.noPartner(),
      { id: NO_PARTNER_ID, searchText: NO_PARTNER_SEARCH_TEXT, renderer: 'pre-registration-no-partner' },
    ],
  ])('makes %s', (_, make, expected) => {
    expect(make()).toMatchObject(expected);
  });

  it('finds the no-partner option by its words', () => {
    const source = createSearchSource('s', [SearchItems.noPartner(), SearchItems.fromIdAndName('t', 'Nora Nord', 'team')]);
    expect(source.search('kein').items.map((item) => item.id)).toEqual([NO_PARTNER_ID]);
    expect(source.search('nn').items.map((item) => item.id)).toEqual([NO_PARTNER_ID]);
  });
});
