import type { MissingTransactionsUpload } from '../cloud/sync-wire-records';
import type { StoredTransaction } from '../tournament-store/stored-transaction';

/** The largest upload body, in bytes of JSON text; the cloud service refuses bodies over its own limit. */
export const UPLOAD_PART_LIMIT_BYTES = 4 * 1024 * 1024;

const encoder = new TextEncoder();
const byteLength = (value: unknown) => encoder.encode(JSON.stringify(value)).length;

/**
 * The upload of the rows in parts of at most the limit each: the rows marked
 * deleted first, then the live ones in ascending number. The service merges
 * part by part, so every part must leave its chain whole: a row dropped here
 * leaves the service's live chain before the row that now holds its number
 * arrives, and the live rows arrive in the order they chain. A single row
 * larger than the limit goes alone.
 */
export function uploadParts(
  machineId: string,
  rows: readonly StoredTransaction[],
  limitBytes = UPLOAD_PART_LIMIT_BYTES,
): MissingTransactionsUpload[] {
  const ordered = [...rows].sort((a, b) => b.sync.deleted - a.sync.deleted || a.number - b.number);
  const envelope = byteLength({ machineId, transactions: [] });
  const parts: MissingTransactionsUpload[] = [];
  let part: StoredTransaction[] = [];
  let size = envelope;
  for (const row of ordered) {
    const rowSize = byteLength(row);
    // A row after the first of a part adds its comma.
    if (part.length > 0 && size + 1 + rowSize > limitBytes) {
      parts.push({ machineId, transactions: part });
      part = [];
      size = envelope;
    }
    size += (part.length > 0 ? 1 : 0) + rowSize;
    part.push(row);
  }
  if (part.length > 0) parts.push({ machineId, transactions: part });
  return parts;
}
