import Dexie, { type Collection, type Table } from 'dexie';

import { BY_TOURNAMENT } from './local-tournament-database';
import type { StoredTransaction } from './stored-transaction';

export type Rows = Collection<StoredTransaction, string>;
export type TransactionTable = Table<StoredTransaction, string>;

/** A tournament's rows with the deleted flag, ascending by number. */
export function rowsFlagged(table: TransactionTable, tournamentId: string, deleted: 0 | 1): Rows {
  return table.where(BY_TOURNAMENT).between([tournamentId, deleted, Dexie.minKey], [tournamentId, deleted, Dexie.maxKey]);
}

/** Every row of the tournament: the live ones first, each part ascending by number. */
export function allRows(table: TransactionTable, tournamentId: string): Rows {
  return table.where(BY_TOURNAMENT).between([tournamentId, Dexie.minKey], [tournamentId, Dexie.maxKey]);
}

/** The live rows numbered above the given number. */
export function liveRowsAfter(table: TransactionTable, tournamentId: string, number: number): Rows {
  return table.where(BY_TOURNAMENT).between([tournamentId, 0, number], [tournamentId, 0, Dexie.maxKey], false, true);
}

/** The tournament's deleted row numbered 0, when its log was deleted. */
export function deletedFirstRows(table: TransactionTable, tournamentId: string): Rows {
  return table.where(BY_TOURNAMENT).equals([tournamentId, 1, 0]);
}

/** The distinct tournament ids, ascending: one step along the index per tournament. */
export async function tournamentIds(table: TransactionTable): Promise<string[]> {
  const ids: string[] = [];
  let next = await table.orderBy(BY_TOURNAMENT).limit(1).keys();
  while (next.length > 0) {
    const id = (next[0] as unknown[])[0] as string;
    ids.push(id);
    next = await table.where(BY_TOURNAMENT).above([id, Dexie.maxKey]).limit(1).keys();
  }
  return ids;
}

/** The stored copy's fields without the two the store owns. */
export function transactionFields(row: object): Record<string, unknown> {
  const { _rev, sync, ...fields } = row as Record<string, unknown>;
  return fields;
}
