import Dexie, { type Table } from 'dexie';

import type { IndexedDbDependencies } from '../indexed-db';
import type { StoredTournamentMeta, StoredTransaction } from './stored-transaction';

/** Every query for one tournament's rows goes through it: ordered by the deleted flag, then by number. */
export const BY_TOURNAMENT = '[tournamentId+sync.deleted+number]';

/** The local tournament database of one user and sport. */
export class LocalTournamentDatabase extends Dexie {
  // Declared only: class fields would replace the tables Dexie sets up in its constructor.
  declare tournamentMeta: Table<StoredTournamentMeta, string>;
  declare tournamentTransactions: Table<StoredTransaction, string>;

  constructor(name: string, indexedDb: IndexedDbDependencies) {
    super(name, indexedDb);
    this.version(1).stores({
      tournamentMeta: '_id',
      tournamentTransactions: `_id, ${BY_TOURNAMENT}`,
    });
  }
}

/** "qor-database-<user>" for table soccer, "qor-database-<sport>-<user>" for every other sport. */
export function tournamentDatabaseName(sport: string, userId: string): string {
  return sport === 'table_soccer' ? `qor-database-${userId}` : `qor-database-${sport}-${userId}`;
}
