import type PouchDB from 'pouchdb-browser';

import { LoggerFactory } from '../../engine/logging/logger-factory';
import type { QorDocumentDatabase } from './qor-document-database';

const log = LoggerFactory.get('PlayerConflicts');

function updatedAtOf(revision: PouchDB.StoredDocument): string {
  return typeof revision['updatedAt'] === 'string' ? revision['updatedAt'] : '';
}

/** The revision that stays: the latest `updatedAt` (compared as text), between equals the greater `_rev`. */
export function winningRevision(revisions: readonly PouchDB.StoredDocument[]): PouchDB.StoredDocument {
  return revisions.reduce((winner, candidate) => {
    const [candidateTime, winnerTime] = [updatedAtOf(candidate), updatedAtOf(winner)];
    if (candidateTime !== winnerTime) return candidateTime > winnerTime ? candidate : winner;
    return candidate._rev > winner._rev ? candidate : winner;
  });
}

/**
 * Two devices edited the same player apart: the edit saved last stays, written on top of the current revision,
 * and every conflicting revision is removed, so each device ends with the same one.
 */
export async function resolvePlayerConflict(database: QorDocumentDatabase, id: string): Promise<void> {
  const current = await database.get(id, { conflicts: true });
  const conflicting = current._conflicts ?? [];
  log.warn('Player document has sync conflict', { id, revisions: [current._rev, ...conflicting] });
  const others = await Promise.all(conflicting.map((rev) => database.get(id, { rev })));
  const winner = winningRevision([current, ...others]);
  const losers = [current, ...others].filter((revision) => revision !== winner).map((revision) => revision._rev);
  log.info('Resolving player conflict', { id, winner: winner._rev, losers });
  if (winner !== current) await database.put({ ...winner, _rev: current._rev });
  for (const rev of conflicting) await database.removeRevision(id, rev);
}
