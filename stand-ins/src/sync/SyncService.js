// The service side of synchronisation: which tournaments differ, what each side lacks, and storing what devices send.
import { compareRevisions, REVISION } from './revision.js';
import { chainProblem } from './chain.js';
import { ChainConflict, InvalidSyncInput, WrongUser } from './SyncErrors.js';
import { checkMachineId, checkSport, checkTournamentId, checkTransactions, MAX_ID_LENGTH } from './transactionShape.js';

const MAX_LIST_LENGTH = 100_000;

function byLiveThenNumber(a, b) {
  return a.sync.deleted - b.sync.deleted || a.number - b.number;
}

function lastLive(record) {
  return record.transactions.filter((tx) => tx.sync.deleted === 0).reduce((last, tx) => (!last || tx.number > last.number ? tx : last), null);
}

// "<tournament id>:<number>:<internalId>:<count>"; the tournament id itself may hold colons.
function parseListEntry(entry, index) {
  const parts = typeof entry === 'string' ? entry.split(':') : [];
  const count = Number(parts.at(-1));
  if (parts.length < 4 || !Number.isSafeInteger(count) || count < 0 || !/^[0-9]{10}$/.test(parts.at(-3))) {
    throw new InvalidSyncInput(`Entry ${index} is not "<last transaction _id>:<count>"`);
  }
  const tournamentId = parts.slice(0, -3).join(':');
  checkTournamentId(tournamentId);
  return { tournamentId, lastId: parts.slice(0, -1).join(':'), count };
}

function checkRefs(refs) {
  if (!Array.isArray(refs) || refs.length > MAX_LIST_LENGTH) throw new InvalidSyncInput('The body must be a list of transaction references');
  refs.forEach((ref, index) => {
    const valid =
      ref !== null &&
      typeof ref === 'object' &&
      typeof ref.id === 'string' &&
      ref.id !== '' &&
      ref.id.length <= MAX_ID_LENGTH &&
      typeof ref.rev === 'string' &&
      REVISION.test(ref.rev) &&
      (ref.deleted === 0 || ref.deleted === 1) &&
      Number.isSafeInteger(ref.number) &&
      (ref.basedOn === null || typeof ref.basedOn === 'string');
    if (!valid) throw new InvalidSyncInput(`Reference ${index} needs id, rev, basedOn, deleted (0 or 1) and number`);
  });
}

export class SyncService {
  #store;
  #announce;

  // announce(userId, message, exceptSocketId) passes stored transactions on to the user's other devices.
  constructor(store, announce) {
    this.#store = store;
    this.#announce = announce;
  }

  tournamentsNeedingSync(identity, sport, entries) {
    checkSport(sport);
    if (!Array.isArray(entries) || entries.length > MAX_LIST_LENGTH) throw new InvalidSyncInput('The body must be a list of "<last transaction _id>:<count>" texts');
    const parsed = entries.map(parseListEntry);
    const listed = new Set(parsed.map((e) => e.tournamentId));
    const needed = [];
    for (const { tournamentId, lastId, count } of parsed) {
      const record = this.#store.get(tournamentId);
      if (!record) needed.push(tournamentId);
      else if (record.owner === identity.userId && record.sport === sport && (lastLive(record)?._id !== lastId || record.transactions.length !== count)) {
        needed.push(tournamentId);
      }
    }
    for (const record of this.#store.ownedBy(identity.userId, sport)) {
      if (!listed.has(record.tournamentId) && lastLive(record)) needed.push(record.tournamentId);
    }
    return [...new Set(needed)];
  }

  compare(identity, sport, tournamentId, refs) {
    checkSport(sport);
    checkTournamentId(tournamentId);
    checkRefs(refs);
    const record = this.#own(identity, sport, tournamentId);
    const stored = record?.transactions ?? [];
    const deviceRevisions = new Map(refs.map((ref) => [ref.id, ref.rev]));
    const storedRevisions = new Map(stored.map((tx) => [tx.internalId, tx._rev]));
    const newer = (rev, other) => other === undefined || compareRevisions(rev, other) > 0;
    return {
      newTransactions: stored.filter((tx) => newer(tx._rev, deviceRevisions.get(tx.internalId))).sort(byLiveThenNumber),
      missingTransactions: [...new Set(refs.filter((ref) => newer(ref.rev, storedRevisions.get(ref.id))).map((ref) => ref.id))],
    };
  }

  async upload(identity, sport, tournamentId, body) {
    checkSport(sport);
    checkTournamentId(tournamentId);
    if (body === null || typeof body !== 'object' || Array.isArray(body)) throw new InvalidSyncInput('The body must be {machineId, transactions}');
    checkMachineId(body.machineId);
    checkTransactions(body.transactions, tournamentId);
    const stored = await this.#merge(identity, sport, tournamentId, body.transactions);
    if (stored.length > 0) this.#announce(identity.userId, { machineId: body.machineId, sport, tournamentId, transactions: stored }, null);
    return stored.length;
  }

  async receive(identity, message, socketId) {
    if (message === null || typeof message !== 'object' || Array.isArray(message)) {
      throw new InvalidSyncInput('The message must be {machineId, sport, tournamentId, transactions}');
    }
    const { machineId, sport, tournamentId, transactions } = message;
    checkMachineId(machineId);
    checkSport(sport);
    checkTournamentId(tournamentId);
    checkTransactions(transactions, tournamentId);
    const stored = await this.#merge(identity, sport, tournamentId, transactions);
    if (stored.length > 0) this.#announce(identity.userId, { machineId, sport, tournamentId, transactions: stored }, socketId);
    return stored.length;
  }

  #own(identity, sport, tournamentId) {
    const record = this.#store.get(tournamentId);
    if (record && record.owner !== identity.userId) throw new WrongUser();
    if (record && record.sport !== sport) throw new InvalidSyncInput(`Tournament ${tournamentId} is kept for the sport ${record.sport}`);
    return record;
  }

  // A transaction is taken when it is new or has a newer revision; a repeated delivery changes nothing.
  #merge(identity, sport, tournamentId, transactions) {
    return this.#store.update(tournamentId, () => {
      const record = this.#own(identity, sport, tournamentId);
      const byId = new Map((record?.transactions ?? []).map((tx) => [tx._id, tx]));
      const taken = new Map();
      for (const tx of transactions) {
        const current = byId.get(tx._id);
        if (!current || compareRevisions(tx._rev, current._rev) > 0) {
          byId.set(tx._id, tx);
          taken.set(tx._id, tx);
        }
      }
      if (taken.size === 0) return { record: null, result: [] };
      const merged = [...byId.values()];
      const problem = chainProblem(merged);
      if (problem) throw new ChainConflict(problem);
      return { record: { tournamentId, owner: identity.userId, sport, transactions: merged }, result: [...taken.values()] };
    });
  }
}
