import { isJsonRecord } from '../../data/json-record';
import type { LegacyImport } from '../../engine/helpers/import-legacy-document';
import { transactionRowId } from '../../data/tournament-store/transaction-row-id';

export const BRKX_REFUSED = '.brkx files cannot be imported. Export the tournament as JSON in Brackora v2.';
export const EMPTY_DUMP = 'Could not find any transactions in the dump';
export const UNKNOWN_FORMAT = 'Unknown file format: neither a qor dump nor a Brackora v2 export';

/** The dump to hand to the store for a chosen file; fails with the reason the user is shown. */
export async function dumpOfFile(
  file: Pick<File, 'name' | 'text'>,
  importLegacy: (document: Record<string, unknown>) => Promise<LegacyImport>,
): Promise<{ name: string; transactions: unknown[] }> {
  const name = file.name.toLowerCase();
  if (name.endsWith('.brkx')) throw new Error(BRKX_REFUSED);
  if (name.endsWith('.xml')) throw new Error('Not implemented');
  if (!name.endsWith('.json')) throw new Error(UNKNOWN_FORMAT);
  const document: unknown = JSON.parse(await file.text());
  if (!isJsonRecord(document)) throw new Error(UNKNOWN_FORMAT);
  if (Array.isArray(document['transactions'])) {
    if (document['transactions'].length === 0) throw new Error(EMPTY_DUMP);
    return document as { name: string; transactions: unknown[] };
  }
  if (Array.isArray(document['qualifying']) && Array.isArray(document['eliminations'])) {
    const { name: tournamentName, transaction } = await importLegacy(document);
    const { tournamentId, number, internalId = '' } = transaction;
    return { name: tournamentName, transactions: [{ ...transaction, _id: transactionRowId(tournamentId, number, internalId) }] };
  }
  throw new Error(UNKNOWN_FORMAT);
}
