// Starts a stand-in on free ports with a fresh data folder; stop() ends it and removes the folder.
import fs from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { readConfig } from '../../src/config.js';
import { startStandIns } from '../../src/standIns.js';

export async function startTestStandIn(overrides = {}) {
  const dataDir = await fs.mkdtemp(path.join(os.tmpdir(), 'standins-test-'));
  const config = {
    ...readConfig({
      QOR_STANDINS_DATA_DIR: dataDir,
      QOR_STANDINS_POOL_PORT: '0',
      QOR_STANDINS_API_PORT: '0',
      QOR_STANDINS_COUCH_PORT: '0',
      QOR_STANDINS_QUIET: '1',
    }),
    ...overrides,
  };
  const standIn = await startStandIns(config);
  return {
    urls: standIn.urls,
    dataDir,
    config,
    stopServersOnly: () => standIn.stop(),
    stop: async () => {
      await standIn.stop();
      await fs.rm(dataDir, { recursive: true, force: true });
    },
  };
}

export async function postJson(url, body, headers = {}) {
  const response = await fetch(url, {
    method: 'POST',
    headers: { 'Content-Type': 'application/json', ...headers },
    body: typeof body === 'string' ? body : JSON.stringify(body),
    signal: AbortSignal.timeout(10_000),
  });
  const text = await response.text();
  return { status: response.status, headers: response.headers, body: text === '' ? null : JSON.parse(text) };
}
