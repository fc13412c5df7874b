// The pool's users and sign-in sessions, kept in one JSON file. Every change is written before it is seen.
import crypto from 'node:crypto';
import path from 'node:path';
import { JsonStateFile } from '../store/JsonStateFile.js';

export function hashSecret(text) {
  return crypto.createHash('sha256').update(text, 'utf8').digest('hex');
}

export class UserStore {
  #file;

  constructor(dataDir) {
    this.#file = new JsonStateFile(path.join(dataDir, 'user-pool.json'), { users: {}, sessions: {} });
  }

  load() {
    return this.#file.load((stored) => ({ users: stored.users ?? {}, sessions: stored.sessions ?? {} }));
  }

  // Applies a change to a copy, writes it, and only then makes it the current state. Expired sessions go with it.
  mutate(change) {
    return this.#file.mutate((draft) => {
      const result = change(draft);
      const now = Date.now();
      for (const [id, session] of Object.entries(draft.sessions)) {
        if (session.expiresAt < now) delete draft.sessions[id];
      }
      return result;
    });
  }

  get #state() {
    return this.#file.state;
  }

  byUsername(username) {
    return typeof username === 'string' ? this.#state.users[username.toLowerCase()] ?? null : null;
  }

  byVerifiedEmail(email) {
    if (typeof email !== 'string') return null;
    const wanted = email.toLowerCase();
    return Object.values(this.#state.users).find((u) => u.emailVerified && u.email.toLowerCase() === wanted) ?? null;
  }

  // Sign-in names are user names or verified e-mail aliases.
  bySignInName(name) {
    return this.byUsername(name) ?? this.byVerifiedEmail(name);
  }

  bySub(sub) {
    return Object.values(this.#state.users).find((u) => u.sub === sub) ?? null;
  }

  session(originJti) {
    return this.#state.sessions[originJti] ?? null;
  }

  sessionByRefreshToken(refreshToken) {
    const wanted = hashSecret(refreshToken);
    return Object.entries(this.#state.sessions).find(([, s]) => s.refreshHash === wanted) ?? null;
  }
}
