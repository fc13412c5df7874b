import { NO_PARTNER_ID } from '../engine/records/entries';
import { autocompleteSources } from './search-autocomplete-sources';
import { createSearchSource } from './search-source';
import { commandItem, ids } from './testing/search-items';

const players = createSearchSource('db-players', [commandItem('p1', 'Ann Berg'), commandItem('p2', 'Bo Lind')]);
const noDatabase = commandItem('no-database', 'CHECK_IN-COMMAND-ENTRY_NO_DATABASE');

describe('autocompleteSources', () => {
  it.each([
    ['with the database, nothing typed', true, true, '', [NO_PARTNER_ID, 'p1', 'p2']],
    ['with the database, typed', true, true, 'ann', ['p1', 'no-database']],
    ['with the database, without no partner', true, false, '', ['p1', 'p2']],
    ['without the database, nothing typed', false, true, '', [NO_PARTNER_ID, 'no-database']],
    ['without the database, typed', false, true, 'ann', [NO_PARTNER_ID, 'no-database']],
    ['without the database and no partner', false, false, 'ann', ['no-database']],
  ])('%s', (_, withDatabase, showNN, query, expected) => {
    const [source] = autocompleteSources({ players: withDatabase ? players : undefined, noDatabase, showNN });
    expect(ids(source.search(query).items)).toEqual(expected);
  });
});
