// Secrets the service must keep usable (a webhook's auth token, sent with each call) are stored sealed with
// AES-256-GCM under a key made once per data folder and readable by its owner only.
import crypto from 'node:crypto';
import path from 'node:path';
import { readJsonOrNull, writeJsonAtomic } from '../store/atomicFile.js';

export class SecretBox {
  #key;

  async load(dataDir) {
    const file = path.join(dataDir, 'secrets-key.json');
    let stored = await readJsonOrNull(file);
    if (!stored) {
      stored = { key: crypto.randomBytes(32).toString('base64') };
      await writeJsonAtomic(file, stored, 0o600);
    }
    this.#key = Buffer.from(stored.key, 'base64');
  }

  seal(text) {
    const iv = crypto.randomBytes(12);
    const cipher = crypto.createCipheriv('aes-256-gcm', this.#key, iv);
    const data = Buffer.concat([cipher.update(text, 'utf8'), cipher.final()]);
    return { iv: iv.toString('base64'), data: data.toString('base64'), tag: cipher.getAuthTag().toString('base64') };
  }
}
