import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { useServedBuild } from './support/served-build.mjs';
import { CLIENT_ID, PASSWORD, signIn, signInPages, WAIT } from './support/sign-in-pages.mjs';

// The analytics server is a deployment setting the shipped configurations leave out: here it is the receiver
// (its default address, moved to the started stand-in like every other service).
const served = useServedBuild({
  standIns: true,
  appConfig: (config) => ({ ...config, analyticsUrl: 'http://127.0.0.1:4714' }),
});
const { confirmedUser } = signInPages(served);

const pathOf = (page) => new URL(page.url()).pathname;

// A page of a fresh browser profile: no user, no stored language.
async function freshPage(path) {
  const context = await served.newContext();
  const page = await context.newPage();
  await page.goto(new URL(path, served.baseUrl).href);
  return page;
}

// The first navigation has ended (or failed) once the start screen is gone.
async function started(page) {
  await page.locator('app-root > router-outlet').waitFor({ state: 'attached', ...WAIT });
  await page.locator('#startscreen').waitFor({ state: 'detached', ...WAIT });
}

// A confirmed account made at the pool directly, signed in through the sign-in page of a fresh profile.
async function signedInPage(username) {
  await confirmedUser(username);
  const page = await freshPage('/login');
  await signIn(page, username, PASSWORD);
  await page.waitForURL((url) => url.pathname === '/list', WAIT);
  // A new user's first session greets with the welcome dialog, which covers the frame until it is closed.
  const welcome = page.locator('app-welcome-dialog');
  await welcome.locator('qor-dialog-header qor-icon-button.close').click(WAIT);
  await welcome.waitFor({ state: 'detached', ...WAIT });
  return page;
}

describe('the start and the guarded routes', () => {
  test('a fresh profile at "/" ends on "/login" with the start screen gone', async () => {
    const page = await freshPage('/');
    await page.waitForURL((url) => url.pathname === '/login', WAIT);
    await started(page);
    await page.context().close();
  });

  for (const path of ['/list', '/account', '/player-db', '/qor:abc']) {
    test(`signed out, "${path}" ends on "/login"`, async () => {
      const page = await freshPage(path);
      await page.waitForURL((url) => url.pathname === '/login', WAIT);
      await started(page);
      await page.context().close();
    });
  }

  for (const path of ['/display', '/qor-components']) {
    test(`signed out, "${path}" stays`, async () => {
      const page = await freshPage(path);
      await started(page);
      assert.equal(pathOf(page), path);
      await page.context().close();
    });
  }
});

describe('the sidebar', () => {
  test("signed in, the avatar's menu signs out to \"/login\"", async () => {
    const page = await signedInPage('frame-anna');
    await page.locator('app-sidebar button.avatar qor-gravatar-icon svg').waitFor(WAIT);
    assert.equal(await page.locator('app-sidebar app-sidebar-item[icon="bug_report"]').count(), 1);
    await page.locator('app-sidebar button.avatar').click();
    await page.locator('.qor-menu button.logout', { hasText: 'Log out' }).click();
    await page.waitForURL((url) => url.pathname === '/login', WAIT);
    assert.equal(await page.evaluate(() => localStorage.getItem('qor_user')), null);
    await page.context().close();
  });
});

describe('working offline', () => {
  test('with the stand-ins stopped and the tokens expired, "/list" opens for the cached user', async () => {
    const page = await signedInPage('frame-bert');
    // The pool client judges expiry by its stored clock drift: two days of it make both tokens expired.
    await page.evaluate(
      ([client, name]) => localStorage.setItem(`CognitoIdentityServiceProvider.${client}.${name}.clockDrift`, '-172800'),
      [CLIENT_ID, 'frame-bert'],
    );
    await served.standIns.stop();
    try {
      await page.reload();
      await started(page);
      await page.locator('app-tournament-list').waitFor(WAIT);
      await page.locator('app-sidebar button.avatar[aria-label="frame-bert@example.org"]').waitFor(WAIT);
      assert.equal(pathOf(page), '/list');
    } finally {
      await served.standIns.start();
    }
    await page.context().close();
  });
});

describe('analytics', () => {
  const hits = () => served.standIns.request(`${served.standIns.urls.analyticsLocalAdmin}/hits`);

  test('reports the route pattern with the four dimensions, never the id, and writes no cookie', async () => {
    await served.standIns.request(`${served.standIns.urls.analyticsLocalAdmin}/hits`, { method: 'DELETE' });
    const page = await freshPage('/qor:abc');
    await page.waitForURL((url) => url.pathname === '/login', WAIT);
    await started(page);

    const origin = new URL(served.baseUrl).origin;
    const deadline = Date.now() + 30_000;
    let urls = [];
    while (Date.now() < deadline) {
      urls = (await hits()).map((hit) => hit.query.url);
      if (urls.includes(`${origin}/:tournamentId`) && urls.includes(`${origin}/login`)) break;
      await new Promise((resolve) => setTimeout(resolve, 200));
    }
    // Each view is its own request, so they may arrive in either order; the queue's order has its unit test.
    assert.deepEqual([...new Set(urls)].sort(), [`${origin}/:tournamentId`, `${origin}/login`].sort());
    const recorded = await hits();
    for (const { query, withCookie } of recorded) {
      assert.ok(!query.url.includes('qor:abc'), query.url);
      assert.equal(query.idsite, '5');
      assert.deepEqual(
        [query.dimension1, query.dimension2, query.dimension3, query.dimension4],
        ['html', 'en', 'table_soccer', '3.0.0'],
      );
      assert.equal(withCookie, false);
    }
    assert.equal(await page.evaluate(() => document.cookie), '');
    await page.context().close();
  });
});
