// Every synchronised tournament with its owner, sport and stored transactions; one JSON file per tournament,
// replaced in one step. Transactions are never removed.
import crypto from 'node:crypto';
import fs from 'node:fs/promises';
import path from 'node:path';
import { readJsonOrNull, writeJsonAtomic } from '../store/atomicFile.js';
import { SerialQueue } from '../store/serialQueue.js';

export class TournamentStore {
  #folder;
  #records = new Map();
  #queue = new SerialQueue();

  constructor(dataDir) {
    this.#folder = path.join(dataDir, 'sync');
  }

  async load() {
    await fs.mkdir(this.#folder, { recursive: true, mode: 0o700 });
    for (const name of await fs.readdir(this.#folder)) {
      if (!name.endsWith('.json')) continue;
      const stored = await readJsonOrNull(path.join(this.#folder, name));
      if (!stored || typeof stored.tournamentId !== 'string' || !Array.isArray(stored.transactions)) {
        throw new Error(`The synchronisation file ${name} is damaged; move it away to start`);
      }
      this.#records.set(stored.tournamentId, stored);
    }
  }

  get(tournamentId) {
    return this.#records.get(tournamentId) ?? null;
  }

  ownedBy(owner, sport) {
    return [...this.#records.values()].filter((r) => r.owner === owner && r.sport === sport);
  }

  // change(current) gives {record, result}; a record is written before it replaces the current one.
  update(tournamentId, change) {
    return this.#queue.run(tournamentId, async () => {
      const { record, result } = change(this.get(tournamentId));
      if (record) {
        await writeJsonAtomic(this.#file(tournamentId), record);
        this.#records.set(tournamentId, record);
      }
      return result;
    });
  }

  #file(tournamentId) {
    return path.join(this.#folder, `${crypto.createHash('sha256').update(tournamentId, 'utf8').digest('hex')}.json`);
  }
}
