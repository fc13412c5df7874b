import { firstValueFrom, of } from 'rxjs';

import type { DisciplineSummary } from '../../engine/records/tournament-meta';
import { INITIAL_SORT, nextSort, TableSort, TournamentTableDatasource } from './tournament-table-datasource';
import { TournamentRow } from './tournament-row';

function discipline(name: string, modes: string[]): DisciplineSummary {
  return { _id: name, name, shortName: '', modes, entryType: 'single', seriesFormat: null };
}

function row(name: string, fields: Partial<TournamentRow> = {}): TournamentRow {
  return {
    _id: name,
    name,
    sport: 'table_soccer',
    state: 'planned',
    disciplines: [],
    numPlayers: 0,
    numTeams: 0,
    ownerId: 'u',
    lastTransactionNumber: 1,
    lastTransactionId: 'x',
    syncError: null,
    startTime: new Date(2025, 0, 1),
    ...fields,
  } as TournamentRow;
}

async function shown(rows: TournamentRow[], query = '', sort: TableSort = INITIAL_SORT): Promise<string[]> {
  const source = new TournamentTableDatasource(of(rows), of(query), of(sort));
  return (await firstValueFrom(source.connect())).map((each) => each.name);
}

describe('TournamentTableDatasource', () => {
  const cups = [row('Spring CUP'), row('autumn cup'), row('Winter League')];

  it.each([
    ['cup', ['Spring CUP', 'autumn cup']],
    ['CUP', ['Spring CUP', 'autumn cup']],
    ['', ['Spring CUP', 'autumn cup', 'Winter League']],
    ['league ', []],
  ])('the search %j keeps %j', async (query, expected) => {
    expect(await shown(cups, query, { column: 'name', direction: 'desc' })).toEqual(
      [...expected].sort((a, b) => b.localeCompare(a)),
    );
  });

  const rows = [
    row('b', {
      state: 'running',
      startTime: new Date(2025, 2, 5),
      numPlayers: 10,
      disciplines: [discipline('Open', ['swiss'])],
    }),
    row('a', {
      state: 'finished',
      startTime: new Date(2024, 11, 24),
      numPlayers: 9,
      disciplines: [discipline('Zeta', ['rounds']), discipline('Alpha', ['swiss'])],
    }),
    row('10', { state: 'planned', startTime: new Date(2025, 5, 1), numPlayers: 100, disciplines: [] }),
    row('9', {
      state: 'check-in',
      startTime: new Date(2023, 0, 1),
      numPlayers: 2,
      disciplines: [discipline('Doubles', ['elimination'])],
    }),
  ];

  it.each<[TableSort['column'], string[]]>([
    // "9" and "10" read as numbers and come before the other names.
    ['name', ['9', '10', 'a', 'b']],
    ['date', ['9', 'a', 'b', '10']],
    ['state', ['9', 'a', '10', 'b']],
    // No disciplines, the first mode of one, the first discipline's name of several.
    ['mode', ['10', '9', 'b', 'a']],
    ['numParticipants', ['9', 'a', 'b', '10']],
  ])('sorts by %s ascending as %j, and descending in reverse', async (column, ascending) => {
    expect(await shown(rows, '', { column, direction: 'asc' })).toEqual(ascending);
    expect(await shown(rows, '', { column, direction: 'desc' })).toEqual([...ascending].reverse());
  });

  it('starts with the date descending, and a click turns the order round but never clears it', async () => {
    expect(await shown(rows)).toEqual(['10', 'b', 'a', '9']);
    const once = nextSort(INITIAL_SORT, 'date');
    expect(once).toEqual({ column: 'date', direction: 'asc' });
    expect(nextSort(once, 'date')).toEqual(INITIAL_SORT);
    expect(nextSort(INITIAL_SORT, 'name')).toEqual({ column: 'name', direction: 'asc' });
  });
});
