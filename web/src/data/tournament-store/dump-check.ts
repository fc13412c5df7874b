import { isJsonRecord } from '../json-record';
import type { StoredTransaction } from './stored-transaction';
import { transactionRowId } from './transaction-row-id';

/**
 * The rows of a dump to import, each checked before anything is written: an
 * object of the first row's tournament with a whole `number`, an
 * `internalId`, and the `_id` the three make. Fails on the first bad row.
 */
export function checkedDumpRows(dump: unknown): { tournamentId: string; rows: StoredTransaction[] } {
  const rows = isJsonRecord(dump) && Array.isArray(dump['transactions']) ? (dump['transactions'] as unknown[]) : [];
  const first = rows[0];
  const tournamentId = isJsonRecord(first) ? first['tournamentId'] : undefined;
  if (typeof tournamentId !== 'string' || tournamentId === '') throw new Error('No tournament id found in the dump');
  rows.forEach((row, index) => {
    if (!isDumpRow(row, tournamentId)) throw new Error(`Invalid transaction ${index} in the dump`);
  });
  return { tournamentId, rows: rows as StoredTransaction[] };
}

function isDumpRow(row: unknown, tournamentId: string): boolean {
  if (!isJsonRecord(row)) return false;
  const number = row['number'];
  const internalId = row['internalId'];
  return (
    row['tournamentId'] === tournamentId &&
    Number.isSafeInteger(number) &&
    (number as number) >= 0 &&
    typeof internalId === 'string' &&
    internalId !== '' &&
    row['_id'] === transactionRowId(tournamentId, number as number, internalId)
  );
}
