// The stored-transaction form a device sends, checked member by member.
import { InvalidSyncInput } from './SyncErrors.js';
import { REVISION } from './revision.js';

export const MAX_ID_LENGTH = 200;
export const SPORT = /^[a-z][a-z_]{0,39}$/;

const isText = (value, max = MAX_ID_LENGTH) => typeof value === 'string' && value !== '' && value.length <= max;
const isInteger = (value) => Number.isSafeInteger(value) && value >= 0;

export function checkSport(sport) {
  if (typeof sport !== 'string' || !SPORT.test(sport)) throw new InvalidSyncInput('The sport must be a sport key such as "table_soccer"');
}

export function checkTournamentId(id) {
  if (!isText(id)) throw new InvalidSyncInput(`A tournament id is a text of 1 to ${MAX_ID_LENGTH} characters`);
}

export function transactionId(tournamentId, number, internalId) {
  return `${tournamentId}:${String(number).padStart(10, '0')}:${internalId}`;
}

function problemOf(tx, tournamentId) {
  if (tx === null || typeof tx !== 'object' || Array.isArray(tx)) return 'is not an object';
  if (tx.tournamentId !== tournamentId) return `belongs to tournament ${JSON.stringify(tx.tournamentId)}, not ${JSON.stringify(tournamentId)}`;
  if (!isInteger(tx.number)) return 'has no whole non-negative number';
  if (!isText(tx.internalId, 64)) return 'has no internalId';
  if (tx._id !== transactionId(tournamentId, tx.number, tx.internalId)) return 'has an _id that does not match its tournament, number and internalId';
  if (tx.number === 0 ? tx.basedOn !== null : !isText(tx.basedOn, 64)) return 'has a basedOn that does not fit its number';
  if (!Array.isArray(tx.changes)) return 'has no list of changes';
  if (!isInteger(tx.timestamp) || !isInteger(tx.format)) return 'has no whole timestamp or format';
  if (typeof tx.name !== 'string') return 'has no name';
  if (typeof tx._rev !== 'string' || !REVISION.test(tx._rev)) return 'has no revision of the form <counter>-<64 hex digits>';
  const sync = tx.sync;
  if (sync === null || typeof sync !== 'object') return 'has no sync record';
  if (sync.deleted !== 0 && sync.deleted !== 1) return 'has a sync.deleted other than 0 or 1';
  if (!isInteger(sync.timestamp) || typeof sync.userId !== 'string' || typeof sync.machineId !== 'string') return 'has an incomplete sync record';
  return null;
}

export function checkTransactions(transactions, tournamentId) {
  if (!Array.isArray(transactions)) throw new InvalidSyncInput('transactions must be a list of stored transactions');
  transactions.forEach((tx, index) => {
    const problem = problemOf(tx, tournamentId);
    if (problem) throw new InvalidSyncInput(`Transaction ${index} ${problem}`);
  });
}

export function checkMachineId(machineId) {
  if (typeof machineId !== 'string' || machineId.length > 64) throw new InvalidSyncInput('machineId must be a text (empty when unknown)');
}
