// Webhooks of the users, per sport, with their log lines. The secret is kept sealed and never handed out; the
// service's own calls are not played here, so a webhook is switched off and logged only by the local helper.
import crypto from 'node:crypto';
import path from 'node:path';
import { JsonStateFile } from '../store/JsonStateFile.js';
import { HttpError } from '../http/HttpError.js';

const MAX_WEBHOOKS_PER_USER = 50;
const MAX_LOG_LINES = 1000;

const view = ({ _id, name, url, disabled }) => ({ _id, name, url, disabled });

export class WebhookStore {
  #file;
  #secrets;

  constructor(dataDir, secrets) {
    this.#file = new JsonStateFile(path.join(dataDir, 'webhooks.json'), { webhooks: {} });
    this.#secrets = secrets;
  }

  load() {
    return this.#file.load((stored) => (stored && typeof stored.webhooks === 'object' ? stored : null));
  }

  list(sport, userId) {
    return this.#of(this.#file.state, sport, userId).map(view);
  }

  logs(sport, userId, webhookId) {
    return [...this.#own(this.#file.state, sport, userId, webhookId).logs];
  }

  async create(sport, userId, { name, url, authToken }) {
    const webhook = {
      _id: crypto.randomBytes(12).toString('hex'),
      sport,
      userId,
      name,
      url,
      disabled: false,
      authToken: authToken === null ? null : this.#secrets.seal(authToken),
      logs: [],
      createdAt: new Date().toISOString(),
    };
    await this.#file.mutate((state) => {
      if (this.#of(state, sport, userId).length >= MAX_WEBHOOKS_PER_USER) throw new HttpError(409, `A user has at most ${MAX_WEBHOOKS_PER_USER} webhooks`);
      state.webhooks[webhook._id] = webhook;
    });
    return view(webhook);
  }

  remove(sport, userId, webhookId) {
    return this.#file.mutate((state) => {
      this.#own(state, sport, userId, webhookId);
      delete state.webhooks[webhookId];
    });
  }

  enable(sport, userId, webhookId) {
    return this.#file.mutate((state) => {
      const webhook = this.#own(state, sport, userId, webhookId);
      webhook.disabled = false;
      return view(webhook);
    });
  }

  // What the service does when calls keep failing: switch the webhook off and log why.
  disable(webhookId, lines) {
    return this.#file.mutate((state) => {
      const webhook = Object.hasOwn(state.webhooks, webhookId) ? state.webhooks[webhookId] : null;
      if (!webhook) throw new HttpError(404, 'No such webhook');
      webhook.disabled = true;
      webhook.logs = [...webhook.logs, ...lines].slice(-MAX_LOG_LINES);
      return view(webhook);
    });
  }

  #of(state, sport, userId) {
    return Object.values(state.webhooks).filter((w) => w.sport === sport && w.userId === userId);
  }

  #own(state, sport, userId, webhookId) {
    const webhook = Object.hasOwn(state.webhooks, webhookId) ? state.webhooks[webhookId] : null;
    if (!webhook || webhook.sport !== sport || webhook.userId !== userId) throw new HttpError(404, 'No such webhook');
    return webhook;
  }
}
