import Dexie, { type Table } from 'dexie';

import type { IndexedDbDependencies } from '../indexed-db';
import type { LogEntry } from './log-entry';

/** The persistent log: one table, keyed by entry id, with the creation time indexed for the limit. */
export class LogDatabase extends Dexie {
  // Declared only: a class field would replace the table Dexie sets up in its constructor.
  declare logs: Table<LogEntry, string>;

  constructor(name: string, indexedDb: IndexedDbDependencies) {
    super(name, indexedDb);
    this.version(1).stores({ logs: '_id, timestamp' });
  }
}
