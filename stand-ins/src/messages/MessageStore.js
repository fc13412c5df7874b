// The messages sent to entries, with their sender, kept in the data folder; the service's delivery is not played.
import crypto from 'node:crypto';
import path from 'node:path';
import { JsonStateFile } from '../store/JsonStateFile.js';

export class MessageStore {
  #file;

  constructor(dataDir) {
    this.#file = new JsonStateFile(path.join(dataDir, 'messages.json'), { messages: [] });
  }

  load() {
    return this.#file.load((stored) => (Array.isArray(stored?.messages) ? stored : null));
  }

  add(userId, body) {
    const message = { _id: crypto.randomUUID(), receivedAt: new Date().toISOString(), userId, body };
    return this.#file.mutate((state) => {
      state.messages.push(message);
      return message;
    });
  }

  list(tournamentId) {
    return this.#file.state.messages.filter((message) => tournamentId === undefined || message.body.tournamentId === tournamentId);
  }
}
