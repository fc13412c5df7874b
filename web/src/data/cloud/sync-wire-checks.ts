import { isJsonRecord } from '../json-record';
import type { StoredTransaction } from '../tournament-store/stored-transaction';
import { transactionRowId } from '../tournament-store/transaction-row-id';
import type { TournamentSyncResult, TransactionUpdateMessage } from './sync-wire-records';

/** Something received from the cloud service that does not have the form it must have; nothing of it is used. */
export class MalformedSyncDataError extends Error {
  constructor(what: string, problem: string) {
    super(`${what} ${problem}`);
    this.name = 'MalformedSyncDataError';
  }
}

const REVISION = /^\d+-[0-9a-f]{64}$/;

const isText = (value: unknown): value is string => typeof value === 'string';
const isId = (value: unknown): value is string => isText(value) && value !== '';
const isCount = (value: unknown): value is number => Number.isSafeInteger(value) && (value as number) >= 0;
const isTime = (value: unknown): boolean => typeof value === 'number' && Number.isFinite(value);

/**
 * What is wrong with a received row, or undefined when it has every member
 * the store and the chain check read: its `_id` made of its own tournament,
 * number and internalId, a revision, and a complete sync record whose
 * deleted flag is the number the store's index orders by.
 */
export function storedTransactionProblem(row: unknown): string | undefined {
  if (!isJsonRecord(row)) return 'is not an object';
  const { tournamentId, number, internalId, sync } = row;
  if (!isId(tournamentId) || !isCount(number) || !isId(internalId)) return 'has no tournamentId, number or internalId';
  if (row['_id'] !== transactionRowId(tournamentId, number, internalId)) return 'has an _id that does not fit it';
  const basedOn = row['basedOn'];
  if (basedOn !== undefined && basedOn !== null && !isText(basedOn)) return 'has a basedOn that is not text';
  if (!Array.isArray(row['changes']) || !isTime(row['timestamp'])) return 'has no changes or no timestamp';
  if (row['format'] !== undefined && !isCount(row['format'])) return 'has a format that is not a whole number';
  if (row['name'] !== undefined && !isText(row['name'])) return 'has a name that is not text';
  if (!isText(row['_rev']) || !REVISION.test(row['_rev'])) return 'has no revision';
  if (!isJsonRecord(sync) || (sync['deleted'] !== 0 && sync['deleted'] !== 1)) return 'has no sync record';
  if (!isTime(sync['timestamp']) || !isText(sync['userId']) || !isText(sync['machineId']))
    return 'has an incomplete sync record';
  return undefined;
}

function checkRows(what: string, rows: unknown): StoredTransaction[] {
  if (!Array.isArray(rows)) throw new MalformedSyncDataError(what, 'has no list of transactions');
  rows.forEach((row, index) => {
    const problem = storedTransactionProblem(row);
    if (problem !== undefined) throw new MalformedSyncDataError(what, `has a transaction ${index} that ${problem}`);
  });
  return rows as StoredTransaction[];
}

export function checkTransactionUpdateMessage(message: unknown): TransactionUpdateMessage {
  const what = 'The update message';
  if (!isJsonRecord(message)) throw new MalformedSyncDataError(what, 'is not an object');
  const { machineId, sport, tournamentId } = message;
  if (!isText(machineId) || !isText(sport) || !isId(tournamentId))
    throw new MalformedSyncDataError(what, 'has no machineId, sport or tournamentId');
  return { machineId, sport, tournamentId, transactions: checkRows(what, message['transactions']) };
}

export function checkTournamentSyncResult(reply: unknown): TournamentSyncResult {
  const what = 'The comparison reply';
  if (!isJsonRecord(reply)) throw new MalformedSyncDataError(what, 'is not an object');
  const missing = reply['missingTransactions'];
  if (!Array.isArray(missing) || !missing.every(isId))
    throw new MalformedSyncDataError(what, 'has no list of missing internalIds');
  return { newTransactions: checkRows(what, reply['newTransactions']), missingTransactions: missing };
}

/** The tournament list's reply: the ids of the tournaments to synchronise. */
export function checkTournamentIds(reply: unknown): string[] {
  if (!Array.isArray(reply) || !reply.every(isId))
    throw new MalformedSyncDataError('The tournament list reply', 'is not a list of tournament ids');
  return reply;
}
