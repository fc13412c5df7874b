// API tokens of the users, per sport: the whole token is random and handed out once; only its SHA-256 and its
// beginning are kept.
import crypto from 'node:crypto';
import path from 'node:path';
import { JsonStateFile } from '../store/JsonStateFile.js';
import { HttpError } from '../http/HttpError.js';

const PREFIX_LENGTH = 8;
const MAX_TOKENS_PER_USER = 50;

const view = ({ _id, name, prefix, createdAt }) => ({ _id, name, prefix, createdAt });

export class ApiTokenStore {
  #file;

  constructor(dataDir) {
    this.#file = new JsonStateFile(path.join(dataDir, 'api-tokens.json'), { tokens: {} });
  }

  load() {
    return this.#file.load((stored) => (stored && typeof stored.tokens === 'object' ? stored : null));
  }

  list(sport, userId) {
    return this.#of(this.#file.state, sport, userId).map(view);
  }

  async create(sport, userId, name) {
    const token = `qat_${crypto.randomBytes(30).toString('base64url')}`;
    const record = {
      _id: crypto.randomBytes(12).toString('hex'),
      sport,
      userId,
      name,
      prefix: token.slice(0, PREFIX_LENGTH),
      hash: crypto.createHash('sha256').update(token, 'utf8').digest('hex'),
      createdAt: new Date().toISOString(),
    };
    await this.#file.mutate((state) => {
      if (this.#of(state, sport, userId).length >= MAX_TOKENS_PER_USER) throw new HttpError(409, `A user has at most ${MAX_TOKENS_PER_USER} tokens`);
      state.tokens[record._id] = record;
    });
    return { ...view(record), token };
  }

  remove(sport, userId, tokenId) {
    return this.#file.mutate((state) => {
      const record = Object.hasOwn(state.tokens, tokenId) ? state.tokens[tokenId] : null;
      if (!record || record.sport !== sport || record.userId !== userId) throw new HttpError(404, 'No such API token');
      delete state.tokens[tokenId];
    });
  }

  #of(state, sport, userId) {
    return Object.values(state.tokens).filter((record) => record.sport === sport && record.userId === userId);
  }
}
