// Codes for sign-up and password reset. Delivered by printing them, listed for local tests,
// held in memory only: a restart asks for a new code.
import crypto from 'node:crypto';
import { poolErrors } from './CognitoError.js';

export class ConfirmationCodes {
  #codes = new Map();
  #lifetimeMs;
  #deliver;

  constructor(lifetimeSeconds, deliver) {
    this.#lifetimeMs = lifetimeSeconds * 1000;
    this.#deliver = deliver;
  }

  issue(username, purpose) {
    const code = String(crypto.randomInt(0, 1_000_000)).padStart(6, '0');
    const issuedAt = Date.now();
    this.#codes.set(this.#key(username, purpose), { username, purpose, code, issuedAt, expiresAt: issuedAt + this.#lifetimeMs });
    this.#deliver(username, purpose, code);
  }

  // A matching code is used up; a wrong one leaves it in place.
  consume(username, purpose, code) {
    const key = this.#key(username, purpose);
    const entry = this.#codes.get(key);
    if (!entry || typeof code !== 'string') throw poolErrors.codeMismatch();
    if (entry.expiresAt < Date.now()) {
      this.#codes.delete(key);
      throw poolErrors.codeExpired();
    }
    const expected = Buffer.from(entry.code);
    const given = Buffer.from(code);
    if (expected.length !== given.length || !crypto.timingSafeEqual(expected, given)) throw poolErrors.codeMismatch();
    this.#codes.delete(key);
  }

  list() {
    const now = Date.now();
    return [...this.#codes.values()]
      .filter((entry) => entry.expiresAt >= now)
      .map(({ username, purpose, code, issuedAt }) => ({ username, purpose, code, issuedAt: new Date(issuedAt).toISOString() }));
  }

  #key(username, purpose) {
    return `${purpose}:${username.toLowerCase()}`;
  }
}
