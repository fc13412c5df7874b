import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { chromium } from 'playwright-core';

// The system's chromium, never a downloaded one; no network of its own, so a test sees only our server.
export const chromiumOptions = {
  executablePath: '/usr/bin/chromium',
  headless: true,
  args: [
    '--headless',
    '--no-sandbox',
    '--disable-gpu',
    '--disable-quic',
    '--no-first-run',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
  ],
};

// The test command starts one browser for all test files (QOR_BROWSER_ENDPOINT, see with-browser.mjs); a file run
// alone starts its own, in a fresh temporary profile. One per test file process either way, ended with its last
// context so that nothing holds the file's process open.
let browser;
let openContexts = 0;

// Loading the application (scripts and the engine module) on a small, busy machine can outlast playwright's
// 30 s default; a page that never loads still fails.
const NAVIGATION_TIMEOUT_MS = 90_000;
const withNavigationTimeout = (context) => {
  context.setDefaultNavigationTimeout(NAVIGATION_TIMEOUT_MS);
  return context;
};

// A browser context with storage of its own (a separate user or device); close() ends it and everything in it.
// Its pages register no service worker unless asked: in every fresh context the worker would first fetch and hash
// the whole build, holding the page's first requests for seconds. app-start.test.mjs runs the build under it.
export async function launchChromium({ serviceWorkers = 'block' } = {}) {
  const endpoint = process.env.QOR_BROWSER_ENDPOINT;
  browser ??= endpoint ? chromium.connect(endpoint) : chromium.launch(chromiumOptions);
  openContexts += 1;
  const release = async () => {
    openContexts -= 1;
    if (openContexts === 0) {
      const ending = browser;
      browser = undefined;
      await (await ending.catch(() => undefined))?.close();
    }
  };
  const context = await browser
    .then(async (started) => withNavigationTimeout(await started.newContext({ serviceWorkers })))
    .catch(async (error) => {
      await release();
      throw error;
    });
  return {
    context,
    close: async () => {
      await context.close();
      await release();
    },
  };
}

// A browser with a profile folder that outlives it: closing and launching the same folder again finds the same
// storage, as a program restart would.
export async function launchProfile(profileFolder) {
  const context = withNavigationTimeout(await chromium.launchPersistentContext(profileFolder, chromiumOptions));
  return { context, close: () => context.close() };
}

// A fresh profile folder, removed again by the returned function.
export async function freshProfileFolder() {
  const folder = await mkdtemp(join(tmpdir(), 'qor-chromium-'));
  return { folder, remove: () => rm(folder, { recursive: true, force: true }) };
}
