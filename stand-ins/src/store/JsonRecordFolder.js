// Records kept one JSON file each in a folder, named by the SHA-256 of their key and replaced in one step;
// changes of one key run one after the other.
import crypto from 'node:crypto';
import fs from 'node:fs/promises';
import path from 'node:path';
import { readJsonOrNull, writeJsonAtomic } from './atomicFile.js';
import { SerialQueue } from './serialQueue.js';

export class JsonRecordFolder {
  #folder;
  #keyOf;
  #records = new Map();
  #queue = new SerialQueue();

  // keyOf(stored) gives a stored record's key, or null when the record is damaged.
  constructor(folder, keyOf) {
    this.#folder = folder;
    this.#keyOf = keyOf;
  }

  async load() {
    await fs.mkdir(this.#folder, { recursive: true, mode: 0o700 });
    for (const name of await fs.readdir(this.#folder)) {
      if (!name.endsWith('.json')) continue;
      const stored = await readJsonOrNull(path.join(this.#folder, name));
      const key = stored === null ? null : this.#keyOf(stored);
      if (typeof key !== 'string') throw new Error(`The file ${path.join(this.#folder, name)} is damaged; move it away to start`);
      this.#records.set(key, stored);
    }
  }

  get(key) {
    return this.#records.get(key) ?? null;
  }

  values() {
    return [...this.#records.values()];
  }

  // change(current) gives {record, result}; a record is written before it replaces the current one.
  update(key, change) {
    return this.#queue.run(key, async () => {
      const { record, result } = change(this.get(key));
      if (record) {
        await writeJsonAtomic(this.#file(key), record);
        this.#records.set(key, record);
      }
      return result;
    });
  }

  #file(key) {
    return path.join(this.#folder, `${crypto.createHash('sha256').update(key, 'utf8').digest('hex')}.json`);
  }
}
