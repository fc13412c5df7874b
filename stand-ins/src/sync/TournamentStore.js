// Every synchronised tournament with its owner, sport and stored transactions; one JSON file per tournament,
// replaced in one step. Transactions are never removed.
import path from 'node:path';
import { JsonRecordFolder } from '../store/JsonRecordFolder.js';

export class TournamentStore {
  #records;

  constructor(dataDir) {
    const keyOf = (stored) => (typeof stored.tournamentId === 'string' && Array.isArray(stored.transactions) ? stored.tournamentId : null);
    this.#records = new JsonRecordFolder(path.join(dataDir, 'sync'), keyOf);
  }

  load() {
    return this.#records.load();
  }

  get(tournamentId) {
    return this.#records.get(tournamentId);
  }

  ownedBy(owner, sport) {
    return this.#records.values().filter((r) => r.owner === owner && r.sport === sport);
  }

  // change(current) gives {record, result}; a record is written before it replaces the current one.
  update(tournamentId, change) {
    return this.#records.update(tournamentId, change);
  }
}
