import { mkdtemp, rm } from 'node:fs/promises';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

// Loaded on first use only: test files without stand-ins never load their packages.
const standInsFolder = new URL('../../../stand-ins/src/', import.meta.url);

function freePort() {
  return new Promise((resolvePort, rejectPort) => {
    const probe = createServer();
    probe.once('error', rejectPort);
    probe.listen(0, '127.0.0.1', () => {
      const { port } = probe.address();
      probe.close(() => resolvePort(port));
    });
  });
}

// Every setting named "...Port" is one listening service; its default is the address the built configuration names.
function servicePorts(config) {
  return Object.entries(config).filter(([key, value]) => key.endsWith('Port') && Number.isInteger(value));
}

async function requestJson(url, { method = 'GET', body } = {}) {
  const response = await fetch(url, {
    method,
    headers: body === undefined ? {} : { 'Content-Type': 'application/json' },
    body: body === undefined ? undefined : JSON.stringify(body),
    signal: AbortSignal.timeout(10_000),
  });
  const text = await response.text();
  if (!response.ok) throw new Error(`${method} ${url} answered ${response.status}: ${text}`);
  return text === '' ? null : JSON.parse(text);
}

// One stand-in process for a test file: free ports of its own, a fresh data folder, and the given origins allowed.
// stop() and start() end and restart the services on the same ports with the same data (reconnection, offline
// work); close() stops them and removes the data. `env` holds further stand-in settings (QOR_STANDINS_...).
export async function startTestStandIns({ origins, env = {} }) {
  const [{ readConfig }, { startStandIns }] = await Promise.all([
    import(new URL('config.js', standInsFolder)),
    import(new URL('standIns.js', standInsFolder)),
  ]);
  const dataDir = await mkdtemp(join(tmpdir(), 'qor-stand-ins-'));
  const defaults = readConfig({ QOR_STANDINS_DATA_DIR: dataDir });
  const settings = readConfig({ QOR_STANDINS_QUIET: '1', ...env, QOR_STANDINS_DATA_DIR: dataDir });
  let config;
  let running;

  const start = async () => {
    running ??= await startStandIns(config);
  };
  const stop = async () => {
    await running?.stop();
    running = undefined;
  };

  // A port picked free may be taken again before the services bind it: pick anew then.
  for (let attempt = 1; ; attempt += 1) {
    const ports = await Promise.all(servicePorts(defaults).map(async ([key]) => [key, await freePort()]));
    config = { ...settings, ...Object.fromEntries(ports), origins: [...origins] };
    try {
      await start();
      break;
    } catch (error) {
      if (error?.code !== 'EADDRINUSE' || attempt === 3) {
        await rm(dataDir, { recursive: true, force: true });
        throw error;
      }
    }
  }

  const { host } = config;
  const { urls } = running;
  const localAdmin = (path, options) => requestJson(`${urls.localAdmin}${path}`, options);
  return {
    urls,
    dataDir,
    // [default address, started address] for every service.
    addresses: servicePorts(defaults).map(([key, port]) => [`http://${host}:${port}`, `http://${host}:${config[key]}`]),
    start,
    stop,
    close: async () => {
      await stop();
      await rm(dataDir, { recursive: true, force: true });
    },
    // A local-only helper request (no Origin header, as a page could never send it); the answer's JSON.
    request: requestJson,
    localAdmin,
    // The newest confirmation code the user pool sent the user for the purpose ("sign-up", ...).
    latestCode: async (username, purpose) => {
      const code = (await localAdmin('/codes')).filter((entry) => entry.username === username && entry.purpose === purpose).pop();
      if (!code) throw new Error(`the user pool sent ${username} no ${purpose} code`);
      return code.code;
    },
  };
}
