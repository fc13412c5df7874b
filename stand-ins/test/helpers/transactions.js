// Stored transactions as a device writes them.
import crypto from 'node:crypto';

export const randomId = () => crypto.randomBytes(16).toString('base64url').slice(0, 21);
export const revision = (counter) => `${counter}-${crypto.randomBytes(32).toString('hex')}`;

export function transaction(tournamentId, number, basedOn, { deleted = 0, changes = [], internalId = randomId() } = {}) {
  return {
    _id: `${tournamentId}:${String(number).padStart(10, '0')}:${internalId}`,
    tournamentId,
    timestamp: 1_700_000_000_000 + number,
    changes,
    format: 2,
    number,
    basedOn,
    name: number === 0 ? 'CREATE_TOURNAMENT' : 'UPDATE_TOURNAMENT',
    internalId,
    _rev: revision(1),
    sync: { timestamp: 1_700_000_000_000 + number, deleted, userId: 'device-user', machineId: 'machine-1' },
  };
}

// Transactions first..last continuing the given one (or starting a tournament).
export function chain(tournamentId, count, after = null) {
  const list = [];
  let previous = after;
  for (let i = 0; i < count; i += 1) {
    const tx = transaction(tournamentId, previous ? previous.number + 1 : 0, previous ? previous.internalId : null);
    list.push(tx);
    previous = tx;
  }
  return list;
}

export function markedDeleted(tx) {
  return { ...tx, _rev: revision(Number(tx._rev.split('-')[0]) + 1), sync: { ...tx.sync, deleted: 1 } };
}

// The references a device posts for one tournament: live ones by number, then deleted ones.
export function refsOf(transactions) {
  return [...transactions]
    .sort((a, b) => a.sync.deleted - b.sync.deleted || a.number - b.number)
    .map((tx, position) => ({ id: tx.internalId, rev: tx._rev, basedOn: tx.basedOn, deleted: tx.sync.deleted, number: position }));
}

export function listEntry(transactions) {
  const live = transactions.filter((tx) => tx.sync.deleted === 0).sort((a, b) => a.number - b.number);
  return `${live.at(-1)._id}:${transactions.length}`;
}
