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
      QOR_STANDINS_REGISTRATION_PORT: '0',
      QOR_STANDINS_ANALYTICS_PORT: '0',
      QOR_STANDINS_PRESENTATION_PORT: '0',
      QOR_STANDINS_QUIET: '1',
    }),
    ...overrides,
  };
  let standIn = await startStandIns(config);
  const handle = {
    urls: standIn.urls,
    dataDir,
    config,
    stopServersOnly: () => standIn.stop(),
    // Stops the servers and starts them again on the same data folder and ports, so issued tokens stay valid.
    restart: async () => {
      const port = (url) => Number(new URL(url).port);
      const { urls } = standIn;
      await standIn.stop();
      standIn = await startStandIns({
        ...config,
        poolPort: port(urls.userPool),
        apiPort: port(urls.backend),
        couchPort: port(urls.couchDb),
        registrationPort: port(urls.registrations),
        analyticsPort: port(urls.analytics),
        presentationPort: port(urls.presentation),
      });
      handle.urls = standIn.urls;
    },
    stop: async () => {
      await standIn.stop();
      await fs.rm(dataDir, { recursive: true, force: true });
    },
  };
  return handle;
}

// A JSON request; a text body is sent as it is, no body when undefined.
export async function requestJson(method, url, body, headers = {}) {
  const response = await fetch(url, {
    method,
    headers: body === undefined ? headers : { 'Content-Type': 'application/json', ...headers },
    body: body === undefined || typeof body === 'string' ? body : JSON.stringify(body),
    signal: AbortSignal.timeout(10_000),
  });
  const text = await response.text();
  const json = response.headers.get('content-type')?.includes('json') && text !== '';
  return { status: response.status, headers: response.headers, body: json ? JSON.parse(text) : text === '' ? null : text };
}

export function postJson(url, body, headers = {}) {
  return requestJson('POST', url, body, headers);
}
