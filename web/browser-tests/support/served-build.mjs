import assert from 'node:assert/strict';
import { join } from 'node:path';
import { after, before } from 'node:test';

import { freshProfileFolder, launchChromium, launchProfile } from './chromium.mjs';
import { servedConfigTransform } from './served-config.mjs';
import { startTestStandIns } from './stand-ins.mjs';
import { serveFolder } from './static-server.mjs';

export const webBuild = process.env.QOR_WEB_DIST;

// The web build (QOR_WEB_DIST) served on 127.0.0.1 on a port of its own, and a browser context, for one test file:
// both start before its first test and end after its last. Test files run in parallel, each with its own origin,
// storage and stand-ins.
//
//   const served = useServedBuild({ standIns: true });
//   served.baseUrl                  the served build, "http://127.0.0.1:<port>/"
//   served.browser.context          the file's browser context; served.newContext() opens another (a second
//                                   device or user), served.openProfile(name) a browser whose profile folder
//                                   survives close() and a later openProfile(name) (a program restart)
//   served.standIns.urls            the file's own stand-ins (userPool, localAdmin, backend, syncSocket, couchDb, ...)
//   served.standIns.stop()/start()  end and restart them on the same ports with the same data
//   served.standIns.localAdmin('/codes'), served.standIns.latestCode(username, 'sign-up')
//                                   the local-only helpers, from the test process
//
// With stand-ins, the build's sport configurations are served naming them instead of the default addresses
// (http://127.0.0.1:4710 and on), and the stand-ins accept the served origin. `standIns` may also be
// { env: { QOR_STANDINS_...: '...' }, origins: [...] } for further settings and origins. `build` serves another
// build than QOR_WEB_DIST: a function that gives { folder, remove } (see data-harness-build.mjs). `appConfig` changes
// every served sport configuration: a function from the parsed configuration to the one served (default addresses
// in it are moved to the stand-ins as well). `serviceWorkers: 'allow'` lets the build's service worker register in the
// file's contexts (blocked otherwise, see chromium.mjs).
export function useServedBuild({ standIns = false, build, appConfig, serviceWorkers } = {}) {
  const closing = [];
  let addresses = [];
  let profiles;
  const served = {
    server: undefined,
    baseUrl: undefined,
    browser: undefined,
    standIns: undefined,
    newContext: async () => {
      const opened = await launchChromium({ serviceWorkers });
      closing.push(opened.close);
      return opened.context;
    },
    openProfile: async (name) => {
      if (!profiles) {
        profiles = await freshProfileFolder();
        closing.unshift(profiles.remove);
      }
      const opened = await launchProfile(join(profiles.folder, name));
      closing.push(opened.close);
      return opened;
    },
  };
  before(async () => {
    let folder = webBuild;
    if (build) {
      const built = await build();
      closing.push(built.remove);
      folder = built.folder;
    }
    assert.ok(folder, 'QOR_WEB_DIST names the web build folder to serve');
    served.server = await serveFolder(folder, 0, { transform: servedConfigTransform(folder, () => addresses, appConfig) });
    closing.push(served.server.close);
    served.baseUrl = served.server.url;
    if (standIns) {
      const { env, origins = [] } = standIns === true ? {} : standIns;
      served.standIns = await startTestStandIns({ origins: [new URL(served.baseUrl).origin, ...origins], env });
      closing.push(served.standIns.close);
      addresses = served.standIns.addresses;
    }
    served.browser = await launchChromium({ serviceWorkers });
    closing.push(served.browser.close);
  });
  after(async () => {
    // Last opened, first closed: pages before the stand-ins they talk to, the server last. Everything is closed
    // even when one fails; the first failure is reported.
    const failures = [];
    for (const close of closing.reverse()) await close().catch((error) => failures.push(error));
    if (failures.length > 0) throw failures[0];
  });
  return served;
}
