import type { StoredTransaction } from '../tournament-store/stored-transaction';
import { transactionRowId } from '../tournament-store/transaction-row-id';
import { UPLOAD_PART_LIMIT_BYTES, uploadParts } from './upload-parts';

const CUP = 'qor:UploadCup';
const REV = `1-${'a'.repeat(64)}`;
const MIB = 1024 * 1024;

function row(number: number, deleted: 0 | 1, payloadBytes: number, internalId = `tx${number}-${deleted}`): StoredTransaction {
  return {
    _id: transactionRowId(CUP, number, internalId),
    tournamentId: CUP,
    timestamp: 1_000 + number,
    changes: [{ change: 'UPDATE_TOURNAMENT', note: 'x'.repeat(payloadBytes) }],
    format: 2,
    number,
    ...(number > 0 ? { basedOn: `tx${number - 1}-0` } : {}),
    name: 'UPDATE_TOURNAMENT',
    internalId,
    _rev: REV,
    sync: { timestamp: 2_000, deleted, userId: 'user', machineId: 'machine' },
  };
}

const bodyBytes = (body: unknown) => new TextEncoder().encode(JSON.stringify(body)).length;
const names = (rows: StoredTransaction[]) => rows.map((tx) => `${tx.number}${tx.sync.deleted ? 'd' : ''}`);

describe('uploadParts', () => {
  it('sends a 10 MiB log in parts of at most 4 MiB, the deleted rows first, then the live ones in order', () => {
    // 100 rows of about 100 KiB; two were dropped here and replaced by rows of the same numbers.
    const live = Array.from({ length: 100 }, (_, number) => row(number, 0, 100 * 1024));
    const dropped = [row(98, 1, 100 * 1024, 'old98'), row(99, 1, 100 * 1024, 'old99')];
    const shuffled = [live[50], ...dropped.reverse(), ...live.slice(0, 50), ...live.slice(51)];

    const parts = uploadParts('machine', shuffled);

    expect(parts.length).toBe(3);
    parts.forEach((part, index) => {
      expect(part.machineId).toBe('machine');
      expect(bodyBytes(part)).toBeLessThanOrEqual(UPLOAD_PART_LIMIT_BYTES);
      // Full: the next part's first row would not have fitted.
      const next = parts[index + 1]?.transactions[0];
      if (next) expect(bodyBytes(part) + 1 + bodyBytes(next)).toBeGreaterThan(UPLOAD_PART_LIMIT_BYTES);
    });
    expect(parts.flatMap((part) => names(part.transactions))).toEqual([
      '98d',
      '99d',
      ...live.map((tx) => String(tx.number)),
    ]);
  });

  it('fills a part up to the byte, counting the commas between rows', () => {
    const rows = [row(0, 0, 1_000), row(1, 0, 1_000), row(2, 0, 1_000)];
    const exact = bodyBytes({ machineId: 'm', transactions: rows.slice(0, 2) });
    expect(uploadParts('m', rows, exact).map((part) => names(part.transactions))).toEqual([['0', '1'], ['2']]);
    expect(uploadParts('m', rows, exact - 1).map((part) => names(part.transactions))).toEqual([['0'], ['1'], ['2']]);
  });

  it('sends a row larger than the limit alone, and nothing for no rows', () => {
    const rows = [row(0, 0, 10), row(1, 0, 5 * MIB), row(2, 0, 10)];
    expect(uploadParts('m', rows).map((part) => names(part.transactions))).toEqual([['0'], ['1'], ['2']]);
    expect(uploadParts('m', [])).toEqual([]);
  });
});
