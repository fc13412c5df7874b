// The tournaments the presentation service shows: per tournament its last dump (with an optional display state),
// the log position reached by the transactions sent since, and the main display configuration. One JSON file each.
import path from 'node:path';
import { JsonRecordFolder } from '../store/JsonRecordFolder.js';
import { HttpError } from '../http/HttpError.js';
import { continueChain, headOf } from './dumpShape.js';

export class PresentationStore {
  #records;

  constructor(dataDir) {
    this.#records = new JsonRecordFolder(path.join(dataDir, 'presentation'), (stored) => stored.tournamentId ?? null);
  }

  load() {
    return this.#records.load();
  }

  // The dump as served: with the display state when one was given.
  export(tournamentId) {
    const record = this.#records.get(tournamentId);
    if (!record?.dump) return null;
    return record.displayState === undefined ? record.dump : { ...record.dump, displayState: record.displayState };
  }

  mainConfig(tournamentId) {
    return this.#records.get(tournamentId)?.mainConfig ?? null;
  }

  hasDump(tournamentId) {
    return Boolean(this.#records.get(tournamentId)?.dump);
  }

  // A new dump puts the log position back to the dump's.
  putDump(tournamentId, dump, displayState) {
    return this.#change(tournamentId, (record) => ({ ...record, dump, displayState, head: headOf(dump) }));
  }

  putMainConfig(tournamentId, mainConfig) {
    return this.#change(tournamentId, (record) => ({ ...record, mainConfig }));
  }

  // Transactions are taken only when they continue the log where the displays stand.
  advance(tournamentId, transactions) {
    return this.#change(tournamentId, (record) => {
      if (!record.dump) throw new HttpError(409, `There is no dump of ${tournamentId} for transactions to follow`);
      return { ...record, head: continueChain(record.head, transactions, tournamentId) };
    });
  }

  #change(tournamentId, change) {
    return this.#records.update(tournamentId, (current) => {
      const record = change(current ?? { tournamentId });
      return { record, result: record };
    });
  }
}
