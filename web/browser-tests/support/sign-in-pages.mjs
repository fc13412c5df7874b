import assert from 'node:assert/strict';

export const PASSWORD = 'Secret-pass1';
export const CLIENT_ID = 'brackoralocalstandinclient';
// Generous: a busy machine loads the application and its engine slowly.
export const WAIT = { timeout: 60_000 };

export const field = (page, name) => page.locator(`app-login-form qor-text-field[formcontrolname="${name}"] input`);
export const button = (page, name) => page.getByRole('button', { name, exact: true });
// The signed-in frame shows the user's avatar in the sidebar; signing out is an item of its menu.
export const avatar = (page) => page.locator('app-sidebar button.avatar');
export async function signOut(page) {
  await avatar(page).click();
  await page.locator('.qor-menu button.logout', { hasText: 'Log out' }).click();
}
export const storedUser = (page) => page.evaluate(() => JSON.parse(localStorage.getItem('qor_user') ?? 'null'));

export async function signIn(page, name, password, { userIdOverride } = {}) {
  await field(page, 'username').fill(name);
  await field(page, 'password').fill(password);
  if (userIdOverride !== undefined) {
    await page.keyboard.press('Alt+Shift+KeyD');
    await field(page, 'userIdOverride').fill(userIdOverride);
  }
  await button(page, 'Login').click();
}

// Pages and pool accounts of the sign-in tests, on the file's served build and its stand-ins. Every console line of
// every page is kept, to prove that no password or e-mail address is ever written there.
export function signInPages(served) {
  const consoleLines = [];
  const secrets = new Set([PASSWORD]);

  function pageIn(context) {
    return context.newPage().then(async (page) => {
      // The first session's welcome dialog would cover the frame; these pages are about signing in.
      await page.addInitScript(() => sessionStorage.setItem('qor-welcome-dialog-checked', 'true'));
      page.on('console', (message) => consoleLines.push(message.text()));
      page.on('pageerror', (error) => consoleLines.push(error.message));
      return page;
    });
  }

  // A page at the path that starts with empty storage, so no test sees another's user. The tests share one browser
  // context, which keeps the loaded build in its cache. A page left open by an earlier test would stay the main tab
  // and send this one to "/not-main-tab", so those are closed first.
  async function openPage(path) {
    for (const left of served.browser.context.pages()) await left.close();
    const page = await pageIn(served.browser.context);
    const devtools = await served.browser.context.newCDPSession(page);
    await devtools.send('Storage.clearDataForOrigin', {
      origin: new URL(served.baseUrl).origin,
      storageTypes: 'local_storage',
    });
    await devtools.detach();
    await page.goto(new URL(path, served.baseUrl).href);
    return page;
  }

  async function poolCall(operation, params) {
    const response = await fetch(served.standIns.urls.userPool, {
      method: 'POST',
      headers: {
        'Content-Type': 'application/x-amz-json-1.1',
        'X-Amz-Target': `AWSCognitoIdentityProviderService.${operation}`,
      },
      body: JSON.stringify(params),
      signal: AbortSignal.timeout(10_000),
    });
    return { ok: response.ok, body: await response.json() };
  }

  // A confirmed account made at the pool directly, for the tests that start with one.
  async function confirmedUser(username, { password = PASSWORD, groups = [] } = {}) {
    const email = `${username}@example.org`;
    secrets.add(email);
    const signUp = await poolCall('SignUp', {
      ClientId: CLIENT_ID,
      Username: username,
      Password: password,
      UserAttributes: [{ Name: 'email', Value: email }],
    });
    assert.ok(signUp.ok, JSON.stringify(signUp.body));
    const code = await served.standIns.latestCode(username, 'sign-up');
    assert.ok((await poolCall('ConfirmSignUp', { ClientId: CLIENT_ID, Username: username, ConfirmationCode: code })).ok);
    for (const group of groups) {
      await served.standIns.localAdmin(`/users/${username}/groups/${group}`, { method: 'PUT' });
    }
    return { username, email, password };
  }

  // Console lines that hold a password or an e-mail address some test used.
  const leaks = () => consoleLines.filter((line) => [...secrets].some((secret) => line.includes(secret)));

  return { secrets, pageIn, openPage, poolCall, confirmedUser, leaks };
}
