import assert from 'node:assert/strict';
import { cp, mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, test } from 'node:test';

import { useServedBuild, webBuild } from './support/served-build.mjs';
import { serveFolder } from './support/static-server.mjs';

const BUILD_CONFIG = 'shared-assets/9/app-configurations/table_soccer/qor-app-config.json';
const FALLBACK_CONFIG = 'shared-assets/0/app-configurations/table_soccer/qor-app-config.json';
const FAVICON_FOLDER = '/shared-assets/9/app-configurations/table_soccer/img/favicon';

const served = useServedBuild();
const copies = [];

after(() => Promise.all(copies.map((copy) => copy.close())));

// A copy of the build without the given files, served on its own origin (so no service worker of another test
// answers for it); the server answers the missing files with the host page, as the shell does.
async function serveBuildWithout(...files) {
  const folder = await mkdtemp(join(tmpdir(), 'qor-web-'));
  await cp(webBuild, folder, { recursive: true });
  await Promise.all(files.map((file) => rm(join(folder, file))));
  const copy = await serveFolder(folder);
  copies.push({ close: () => copy.close().then(() => rm(folder, { recursive: true, force: true })) });
  return copy;
}

async function headElements(page) {
  return page.evaluate(() => {
    const attributes = (id) => {
      const element = document.getElementById(id);
      return element && Object.fromEntries([...element.attributes].map(({ name, value }) => [name, value]));
    };
    return {
      title: document.title,
      favicon: attributes('qor-favicon'),
      appleTouchIcon: attributes('qor-apple-touch-icon'),
      maskIcon: attributes('qor-mask-icon'),
      msApplicationConfig: attributes('qor-msapplication-config'),
    };
  });
}

async function applicationStarted(page) {
  await page.locator('app-root router-outlet').waitFor({ state: 'attached', timeout: 15_000 });
}

// The start screen is gone once the application has started: keep what the pre-flight gave its logo.
function recordSplashLogo() {
  new MutationObserver(() => {
    const logo = document.getElementById('qor-splash-logo');
    if (logo?.hasAttribute('src')) {
      window.splashLogoSeen = { alt: logo.getAttribute('alt'), src: logo.getAttribute('src') };
    }
  }).observe(document, { subtree: true, attributes: true, attributeFilter: ['src'] });
}

test('the host page takes the title and icons of the sport, and every icon it names is served', async () => {
  const page = await served.browser.context.newPage();
  await page.addInitScript(recordSplashLogo);
  await page.goto(served.server.url);
  await applicationStarted(page);

  const head = { ...(await headElements(page)), splashLogo: await page.evaluate(() => window.splashLogoSeen) };
  assert.equal(head.title, 'Brackora 3');
  assert.deepEqual(head.favicon, {
    id: 'qor-favicon',
    rel: 'icon',
    href: `${FAVICON_FOLDER}/favicon.png`,
    type: 'image/png',
  });
  assert.deepEqual(head.appleTouchIcon, {
    id: 'qor-apple-touch-icon',
    rel: 'apple-touch-icon',
    href: `${FAVICON_FOLDER}/apple-touch-icon.png`,
  });
  assert.deepEqual(head.maskIcon, {
    id: 'qor-mask-icon',
    rel: 'mask-icon',
    href: `${FAVICON_FOLDER}/safari-pinned-tab.svg`,
    color: '#8dbd6b',
  });
  assert.equal(head.msApplicationConfig.content, `${FAVICON_FOLDER}/browserconfig.xml`);
  assert.equal(head.splashLogo.alt, 'Brackora 3');
  assert.equal(head.splashLogo.src, '/shared-assets/9/app-configurations/table_soccer/img/logo-large-dark.svg');

  const mediaTypes = await page.evaluate(async (paths) => {
    const responses = await Promise.all(paths.map((path) => fetch(path)));
    return responses.map((response) => response.headers.get('content-type'));
  }, [head.favicon.href, head.appleTouchIcon.href, head.maskIcon.href, head.splashLogo.src, 'manifest.webmanifest']);
  assert.deepEqual(mediaTypes, ['image/png', 'image/png', 'image/svg+xml', 'image/svg+xml', 'application/manifest+json']);
  await page.close();
});

test('the pre-flight falls back to folder "0" when the build folder file is missing', async () => {
  const page = await served.browser.context.newPage();
  const requested = [];
  page.on('request', (request) => {
    if (request.url().endsWith('qor-app-config.json')) {
      requested.push(new URL(request.url()).pathname);
    }
  });
  const copy = await serveBuildWithout(BUILD_CONFIG);
  await page.goto(copy.url);
  await applicationStarted(page);

  assert.deepEqual(requested, [
    '/shared-assets/9/app-configurations/table_soccer/qor-app-config.json',
    '/shared-assets/0/app-configurations/table_soccer/qor-app-config.json',
  ]);
  const head = await headElements(page);
  assert.equal(head.title, 'Brackora 3');
  // The pictures still come from this build's folder.
  assert.equal(head.favicon.href, `${FAVICON_FOLDER}/favicon.png`);
  await page.close();
});

test('without any configuration the start screen stays and says that it could not be loaded', async () => {
  const page = await served.browser.context.newPage();
  const copy = await serveBuildWithout(BUILD_CONFIG, FALLBACK_CONFIG);
  await page.goto(copy.url);

  const message = page.locator('#splash-message');
  await message.filter({ hasText: /./ }).waitFor({ timeout: 15_000 });
  assert.equal(await message.textContent(), 'The configuration could not be loaded.');
  assert.equal(await page.locator('#startscreen .lds-ellipsis').isVisible(), true);
  assert.equal(await page.locator('app-root').innerHTML(), '');
  assert.equal(await page.title(), 'Vantorel');
  await page.close();
});

test('the sport the desktop global names decides the configuration', async () => {
  const page = await served.browser.context.newPage();
  await page.addInitScript(() => {
    window.__QOR_DESKTOP__ = Object.freeze({ sport: 'petanque', updates: false });
  });
  await page.goto(served.server.url);
  await page.waitForFunction(() => document.title !== 'Vantorel', null, { timeout: 15_000 });

  const head = await headElements(page);
  assert.equal(head.title, 'Brackora Pétanque');
  assert.equal(head.favicon.href, '/shared-assets/9/app-configurations/petanque/img/favicon/favicon-32x32.png');
  assert.equal(head.maskIcon.color, '#4657BB');
  await page.close();
});
