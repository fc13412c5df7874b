import assert from 'node:assert/strict';
import { after, before } from 'node:test';

import { launchChromium } from './chromium.mjs';
import { serveFolder } from './static-server.mjs';

export const webBuild = process.env.QOR_WEB_DIST;

// The web build (QOR_WEB_DIST) served on 127.0.0.1 and a browser for the test
// file: both start before its first test and stop after its last.
export function useServedBuild() {
  const served = { server: undefined, browser: undefined };
  before(async () => {
    assert.ok(webBuild, 'QOR_WEB_DIST names the web build folder to serve');
    served.server = await serveFolder(webBuild);
    served.browser = await launchChromium();
  });
  after(async () => {
    await served.browser?.close();
    await served.server?.close();
  });
  return served;
}
