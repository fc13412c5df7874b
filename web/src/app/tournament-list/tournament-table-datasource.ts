import { DataSource } from '@angular/cdk/collections';
import { combineLatest, map, Observable } from 'rxjs';

import { TournamentRow } from './tournament-row';

export const SORTABLE_COLUMNS = ['state', 'name', 'date', 'mode', 'numParticipants'] as const;
export type SortableColumn = (typeof SORTABLE_COLUMNS)[number];

export interface TableSort {
  column: SortableColumn;
  direction: 'asc' | 'desc';
}

/** Newest first until the user picks another order. */
export const INITIAL_SORT: TableSort = { column: 'date', direction: 'desc' };

/** The rows of the start page's table: those whose name holds the search query, in the chosen order. */
export class TournamentTableDatasource extends DataSource<TournamentRow> {
  constructor(
    private readonly rows: Observable<readonly TournamentRow[]>,
    private readonly query: Observable<string>,
    private readonly sort: Observable<TableSort>,
  ) {
    super();
  }

  connect(): Observable<readonly TournamentRow[]> {
    return combineLatest([this.rows, this.query, this.sort]).pipe(
      map(([rows, query, sort]) => sortedRows(searchedRows(rows, query), sort)),
    );
  }

  disconnect(): void {}
}

/** The next order after a click on a column's heading: the same column turns round, another starts ascending. */
export function nextSort(current: TableSort, column: SortableColumn): TableSort {
  if (current.column !== column) return { column, direction: 'asc' };
  return { column, direction: current.direction === 'asc' ? 'desc' : 'asc' };
}

function searchedRows(rows: readonly TournamentRow[], query: string): readonly TournamentRow[] {
  const wanted = query.toLowerCase();
  return wanted === '' ? rows : rows.filter((row) => row.name.toLowerCase().includes(wanted));
}

function sortedRows(rows: readonly TournamentRow[], { column, direction }: TableSort): TournamentRow[] {
  const sign = direction === 'asc' ? 1 : -1;
  return [...rows].sort((a, b) => sign * compareValues(sortValue(a, column), sortValue(b, column)));
}

type SortValue = string | number | Date | null | undefined;

function sortValue(row: TournamentRow, column: SortableColumn): SortValue {
  switch (column) {
    case 'name':
      return row.name;
    case 'date':
      return row.startTime;
    case 'state':
      return row.state;
    case 'mode':
      return modeSortName(row);
    case 'numParticipants':
      return row.numPlayers;
  }
}

function modeSortName({ disciplines }: TournamentRow): string {
  if (disciplines.length === 0) return '';
  if (disciplines.length === 1) return disciplines[0].modes[0] ?? '';
  return disciplines[0].name;
}

// Dates by their time, texts that read as numbers as numbers, other texts as texts; a missing value first.
function comparable(value: SortValue): string | number {
  if (value instanceof Date) return value.getTime();
  if (typeof value === 'number') return value;
  if (value === null || value === undefined) return Number.NEGATIVE_INFINITY;
  const number = value.trim() === '' ? Number.NaN : Number(value);
  return Number.isFinite(number) ? number : value;
}

function compareValues(a: SortValue, b: SortValue): number {
  const left = comparable(a);
  const right = comparable(b);
  if (typeof left === 'number' && typeof right === 'number') return left === right ? 0 : left < right ? -1 : 1;
  return String(left).localeCompare(String(right));
}
