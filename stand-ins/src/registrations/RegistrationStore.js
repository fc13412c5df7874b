// Replies scripted per tournament id, kept in the data folder exactly as they were sent (bytes and media type),
// so tests can also script malformed ones.
import path from 'node:path';
import { JsonStateFile } from '../store/JsonStateFile.js';

export class RegistrationStore {
  #file;

  constructor(dataDir) {
    this.#file = new JsonStateFile(path.join(dataDir, 'registrations.json'), { replies: {} });
  }

  load() {
    return this.#file.load((stored) => (stored && typeof stored.replies === 'object' ? stored : null));
  }

  // {contentType, bytes} of the scripted reply, or null.
  reply(tournamentId) {
    const stored = Object.hasOwn(this.#file.state.replies, tournamentId) ? this.#file.state.replies[tournamentId] : null;
    return stored && { contentType: stored.contentType, bytes: Buffer.from(stored.body, 'base64') };
  }

  script(tournamentId, contentType, bytes) {
    return this.#file.mutate((state) => {
      state.replies[tournamentId] = { contentType, body: bytes.toString('base64') };
    });
  }

  forget(tournamentId) {
    return this.#file.mutate((state) => {
      const known = Object.hasOwn(state.replies, tournamentId);
      delete state.replies[tournamentId];
      return known;
    });
  }
}
