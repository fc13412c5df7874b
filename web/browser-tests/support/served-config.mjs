import { createHash } from 'node:crypto';
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';

// The sport configurations of a build, in its own folder and in the fallback folder "0".
const CONFIG_FILE = /^\/shared-assets\/[0-9]+\/app-configurations\/[^/]+\/qor-app-config\.json$/;
const SERVICE_WORKER_MANIFEST = '/ngsw.json';

// A string that starts with a default address (alone, or followed by a path or query) gets the started one instead.
function movedAddress(value, addresses) {
  for (const [from, to] of addresses) {
    if (value === from || value.startsWith(`${from}/`) || value.startsWith(`${from}?`)) {
      return to + value.slice(from.length);
    }
  }
  return value;
}

function withAddresses(value, addresses) {
  if (typeof value === 'string') return movedAddress(value, addresses);
  if (Array.isArray(value)) return value.map((item) => withAddresses(item, addresses));
  if (value && typeof value === 'object') {
    return Object.fromEntries(Object.entries(value).map(([key, item]) => [key, withAddresses(item, addresses)]));
  }
  return value;
}

// The configuration's JSON text with `change` applied (a function of the parsed configuration, or none), then every
// default stand-in address replaced by the started one.
export function configWithAddresses(text, addresses, change) {
  const config = JSON.parse(text);
  return JSON.stringify(withAddresses(change ? change(config) : config, addresses), null, 2) + '\n';
}

const sha1 = (text) => createHash('sha1').update(text).digest('hex');

// A transform for serveFolder: the sport configurations name the stand-ins the test started (`addresses()` gives
// [default address, started address] pairs, read at each request) and carry the test's change of the configuration
// (`change`, optional), and the service worker's manifest carries their new hashes, so its prefetch of folder "0"
// still checks out. Every other file is served as built.
export function servedConfigTransform(folder, addresses, change) {
  return async (filePath, body) => {
    const moves = addresses();
    if (moves.length === 0 && !change) return body;
    if (CONFIG_FILE.test(filePath)) return configWithAddresses(body.toString('utf8'), moves, change);
    if (filePath !== SERVICE_WORKER_MANIFEST) return body;
    const manifest = JSON.parse(body.toString('utf8'));
    for (const path of Object.keys(manifest.hashTable ?? {}).filter((key) => CONFIG_FILE.test(key))) {
      manifest.hashTable[path] = sha1(configWithAddresses(await readFile(join(folder, path), 'utf8'), moves, change));
    }
    return JSON.stringify(manifest, null, 2);
  };
}

// An `appConfig` for useServedBuild: signed-out users work on the pages instead of being sent to "/login".
export const withoutForcedLogin = (config) => ({ ...config, featureFlags: { ...config.featureFlags, forcedLogin: false } });
