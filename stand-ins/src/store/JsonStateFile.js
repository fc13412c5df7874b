// A state kept in one JSON file: every change is applied to a copy, written in one step, and only then seen.
import { readJsonOrNull, writeJsonAtomic } from './atomicFile.js';
import { SerialQueue } from './serialQueue.js';

export class JsonStateFile {
  #file;
  #state;
  #queue = new SerialQueue();

  constructor(file, initial) {
    this.#file = file;
    this.#state = initial;
  }

  // read(stored) gives the state from the file's content, or null when the content is damaged.
  async load(read = (stored) => stored) {
    const stored = await readJsonOrNull(this.#file);
    if (stored === null) return;
    const state = read(stored);
    if (state === null) throw new Error(`The file ${this.#file} is damaged; move it away to start`);
    this.#state = state;
  }

  get state() {
    return this.#state;
  }

  // change(draft) may throw; then nothing is written and the state stays as it was.
  mutate(change) {
    return this.#queue.run('state', async () => {
      const draft = structuredClone(this.#state);
      const result = await change(draft);
      await writeJsonAtomic(this.#file, draft);
      this.#state = draft;
      return result;
    });
  }
}
