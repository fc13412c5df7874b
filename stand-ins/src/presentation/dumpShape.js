// What a display replays must pass its checks: a tournament dump with every member the dump reader needs, and
// transactions that continue the log exactly where the display stands.
import { HttpError } from '../http/HttpError.js';

export const DUMP_LISTS = [
  'tournaments', 'disciplines', 'stages', 'groups', 'entries', 'entryRelations', 'preRegistrations', 'rounds',
  'matches', 'standings', 'courts', 'courtAssignments', 'activeMatches', 'reannouncements', 'entryFeePayments',
];
const MAX_ID_LENGTH = 200;

const isObject = (value) => value !== null && typeof value === 'object' && !Array.isArray(value);
const isWhole = (value, min) => Number.isSafeInteger(value) && value >= min;
const isText = (value) => typeof value === 'string' && value !== '' && value.length <= MAX_ID_LENGTH;

function dumpProblem(dump, tournamentId) {
  if (!isObject(dump)) return 'The dump must be a JSON object';
  if (dump.tournamentId !== tournamentId) return 'tournamentId must be the tournament of the path';
  if (!isWhole(dump.transactionNumber, -1) || !isWhole(dump.transactionTimestamp, -1)) return 'transactionNumber and transactionTimestamp must be whole numbers from -1';
  if (typeof dump.transactionInternalId !== 'string') return 'transactionInternalId must be a text';
  if ((dump.transactionNumber === -1) !== (dump.transactionInternalId === '')) return 'transactionInternalId must be empty exactly when transactionNumber is -1';
  if (typeof dump.appVersion !== 'string' || typeof dump.sport !== 'string' || typeof dump.exportDate !== 'string') return 'appVersion, sport and exportDate must be texts';
  if (dump.formatVersion !== 2) return 'formatVersion must be 2';
  const missing = DUMP_LISTS.find((list) => !Array.isArray(dump[list]) || !dump[list].every(isObject));
  if (missing) return `${missing} must be a list of records`;
  if (dump.tournaments.length !== 1 || dump.tournaments[0]._id !== tournamentId) return 'tournaments must hold the one tournament record of the dump';
  return null;
}

export function checkDump(dump, tournamentId) {
  const problem = dumpProblem(dump, tournamentId);
  if (problem) throw new HttpError(400, problem);
}

// The log position a dump stands at.
export function headOf(dump) {
  return { number: dump.transactionNumber, internalId: dump.transactionInternalId };
}

function transactionProblem(tx, tournamentId, head) {
  if (!isObject(tx)) return 'is not an object';
  if (tx.tournamentId !== tournamentId) return `belongs to tournament ${JSON.stringify(tx.tournamentId)}, not ${JSON.stringify(tournamentId)}`;
  if (tx.number !== head.number + 1) return `has number ${JSON.stringify(tx.number)}; the next transaction is ${head.number + 1}`;
  if (!isText(tx.internalId) || tx.internalId === head.internalId) return 'needs a new internalId';
  if (tx.number === 0 ? tx.basedOn != null : tx.basedOn !== head.internalId) return `must be based on ${JSON.stringify(head.internalId || null)}`;
  if (!isWhole(tx.timestamp, 0)) return 'needs a whole timestamp';
  if (tx.format !== undefined && tx.format !== 1 && tx.format !== 2) return 'has a format other than 1 or 2';
  if (!Array.isArray(tx.changes) || !tx.changes.every((change) => isObject(change) && typeof change.change === 'string')) {
    return 'needs a list of changes, each naming its kind in a text change';
  }
  return null;
}

// The head after the transactions, which must follow the given head one by one.
export function continueChain(head, transactions, tournamentId) {
  if (!Array.isArray(transactions) || transactions.length === 0) throw new HttpError(400, 'transactions must be a non-empty list');
  return transactions.reduce((current, tx, index) => {
    const problem = transactionProblem(tx, tournamentId, current);
    if (problem) throw new HttpError(400, `Transaction ${index} ${problem}`);
    return { number: tx.number, internalId: tx.internalId };
  }, head);
}
