import assert from 'node:assert/strict';
import { after, describe, test } from 'node:test';

import { useServedBuild } from './support/served-build.mjs';
import { avatar, button, CLIENT_ID, field, PASSWORD, signIn, signInPages, signOut, storedUser, WAIT } from './support/sign-in-pages.mjs';

const served = useServedBuild({ standIns: true });
const { secrets, pageIn, openPage, poolCall, confirmedUser, leaks } = signInPages(served);

// Another tab of the same browser: the same localStorage, a sessionStorage of its own.
async function newTab(page, path) {
  const tab = await pageIn(page.context());
  await tab.goto(new URL(path, served.baseUrl).href);
  return tab;
}

const headline = (page) => page.locator('app-login-form h2');
const overrideId = (page) => page.evaluate(() => sessionStorage.getItem('qor_user_id_override'));

async function expectText(page, text) {
  await page.getByText(text, { exact: false }).first().waitFor(WAIT);
}

// The pool client's stored tokens of the signed-in user, as the page keeps them.
function poolToken(page, username, kind) {
  return page.evaluate(
    ([client, name, token]) => localStorage.getItem(`CognitoIdentityServiceProvider.${client}.${name}.${token}`),
    [CLIENT_ID, username, kind],
  );
}

async function waitForList(page) {
  await page.waitForURL((url) => url.pathname === '/list', WAIT);
}

after(() => {
  assert.deepEqual(leaks(), [], 'no console line holds a password or an e-mail address');
});

describe('signing up', () => {
  test('verifies with the code and signs in without the password again; the cached user has the pool id', async () => {
    secrets.add('ada@example.org');
    const page = await openPage('/login?view=signup');
    await headline(page).getByText('Create your account').waitFor(WAIT);
    await field(page, 'username').fill('ada');
    await field(page, 'email').fill('ada@example.org ');
    await field(page, 'password').fill(PASSWORD);
    await field(page, 'passwordRepeat').fill(PASSWORD);
    await page.locator('app-login-form qor-checkbox').click();
    await button(page, 'Sign Up').click();

    await headline(page).getByText('Verify your account').waitFor(WAIT);
    assert.equal(new URL(page.url()).searchParams.get('view'), 'verify');
    await field(page, 'code').fill('000000');
    await button(page, 'Verify').click();
    await expectText(page, 'The code is not correct. Please check it and try again.');

    await field(page, 'code').fill(await served.standIns.latestCode('ada', 'sign-up'));
    await button(page, 'Verify').click();
    await expectText(page, 'Account verified');
    await waitForList(page);

    const { ok, body } = await poolCall('GetUser', { AccessToken: await poolToken(page, 'ada', 'accessToken') });
    assert.ok(ok);
    const sub = body.UserAttributes.find((attribute) => attribute.Name === 'sub').Value;
    assert.equal((await storedUser(page))._id, sub);
    await page.close();
  });

  test('a password without digits or symbols is refused with the reason', async () => {
    const page = await openPage('/login?view=signup');
    secrets.add('plain@example.org');
    await field(page, 'username').fill('plain');
    await field(page, 'email').fill('plain@example.org');
    await field(page, 'password').fill('OnlyLetters');
    await field(page, 'passwordRepeat').fill('OnlyLetters');
    await page.locator('app-login-form qor-checkbox').click();
    await button(page, 'Sign Up').click();
    await expectText(page, 'The password does not meet the requirements.');
    await headline(page).getByText('Create your account').waitFor(WAIT);
    await page.close();
  });
});

describe('signing in', () => {
  test('a wrong password is named as such, and an unconfirmed user continues with the code', async () => {
    const { username } = await confirmedUser('bert');
    const page = await openPage('/login');
    await signIn(page, username, 'Wrong-pass9');
    await expectText(page, 'Incorrect e-mail or password.');

    await poolCall('SignUp', {
      ClientId: CLIENT_ID,
      Username: 'unconfirmed',
      Password: PASSWORD,
      UserAttributes: [{ Name: 'email', Value: 'unconfirmed@example.org' }],
    });
    secrets.add('unconfirmed@example.org');
    await signIn(page, 'unconfirmed', PASSWORD);
    await headline(page).getByText('Verify your account').waitFor(WAIT);
    await page.close();
  });

  test('a user made with a temporary password sets a new one and is signed in', async () => {
    secrets.add('temp@example.org');
    await served.standIns.localAdmin('/users', {
      method: 'POST',
      body: { username: 'temp', email: 'temp@example.org', temporaryPassword: 'Temporary-1' },
    });
    const page = await openPage('/login');
    secrets.add('Temporary-1');
    await signIn(page, 'temp', 'Temporary-1');
    await headline(page).getByText('New password required').waitFor(WAIT);
    secrets.add('Chosen-pass2');
    await field(page, 'newPassword').fill('Chosen-pass2');
    await button(page, 'Set New Password').click();
    await expectText(page, 'Password changed');
    await waitForList(page);
    await page.close();
  });

  test('a reset code is sent for an unknown address as for a known one, and the known one signs in with it', async () => {
    const { email } = await confirmedUser('clara');
    secrets.add('nobody@example.org');
    const page = await openPage('/login?view=forgot');
    for (const address of ['nobody@example.org', email]) {
      await headline(page).getByText('Forgot your password?').waitFor(WAIT);
      await field(page, 'username').fill(address);
      await button(page, 'Send Reset Code').click();
      await expectText(page, 'New code sent');
      await headline(page).getByText('Reset your password').waitFor(WAIT);
      if (address !== email) {
        await button(page, 'Back to login').click();
        await button(page, 'Forgot password?').click();
      }
    }
    secrets.add('Reset-pass3');
    await field(page, 'code').fill(await served.standIns.latestCode('clara', 'forgot-password'));
    await field(page, 'password').fill('Reset-pass3');
    await field(page, 'passwordRepeat').fill('Reset-pass3');
    await button(page, 'Reset Password').click();
    await expectText(page, 'Password changed');
    await waitForList(page);
    await page.close();
  });
});

describe('the sign-in page', () => {
  test('opens the view the URL names, falls back to login without a pending user, and shows the override field', async () => {
    const page = await openPage('/login?view=signup');
    await headline(page).getByText('Create your account').waitFor(WAIT);

    await page.goto(new URL('/login?view=verify', served.baseUrl).href);
    await headline(page).getByText('Welcome back!').waitFor(WAIT);
    await page.waitForURL((url) => !url.searchParams.has('view'), WAIT);

    const override = page.getByText('User ID Override');
    assert.equal(await override.count(), 0);
    await page.keyboard.press('Alt+Shift+KeyD');
    await override.waitFor(WAIT);
    await page.keyboard.press('Alt+Shift+KeyD');
    await override.waitFor({ state: 'detached', ...WAIT });
    await page.close();
  });
});

describe('acting for another user', () => {
  test("an administrator's override holds for this tab and a reload, not for a new tab", async () => {
    const { username } = await confirmedUser('root', { groups: ['admin'] });
    const page = await openPage('/login');
    await signIn(page, username, PASSWORD, { userIdOverride: 'acted-for-user' });
    await waitForList(page);
    assert.equal(await overrideId(page), 'acted-for-user');
    const ownId = (await storedUser(page))._id;
    assert.notEqual(ownId, 'acted-for-user');

    await page.reload();
    await avatar(page).waitFor(WAIT);
    assert.equal(await overrideId(page), 'acted-for-user');
    assert.equal((await storedUser(page))._id, ownId);

    // A second tab of the profile waits on "/not-main-tab" until the first closes, then starts as the user itself.
    const other = await newTab(page, '/list');
    await other.waitForURL((url) => url.pathname === '/not-main-tab', WAIT);
    assert.equal(await overrideId(other), null);
    await page.close();
    await avatar(other).waitFor(WAIT);
    assert.equal(await overrideId(other), null);
    assert.equal((await storedUser(other))._id, ownId);
    await other.close();
  });

  test("anyone else's override id is removed", async () => {
    const { username } = await confirmedUser('dora');
    const page = await openPage('/login');
    await page.evaluate(() => sessionStorage.setItem('qor_user_id_override', 'left-over'));
    await signIn(page, username, PASSWORD, { userIdOverride: 'acted-for-user' });
    await waitForList(page);
    assert.equal(await overrideId(page), null);
    await page.close();
  });
});

describe('the session', () => {
  test('signing out forgets the user here and revokes the refresh token at the pool', async () => {
    const { username } = await confirmedUser('emil');
    const page = await openPage('/login');
    await signIn(page, username, PASSWORD);
    await waitForList(page);
    const refreshToken = await poolToken(page, username, 'refreshToken');
    assert.ok(refreshToken);

    await signOut(page);
    await page.waitForURL((url) => url.pathname === '/login', WAIT);
    assert.equal(await storedUser(page), null);
    const refresh = () =>
      poolCall('InitiateAuth', {
        ClientId: CLIENT_ID,
        AuthFlow: 'REFRESH_TOKEN_AUTH',
        AuthParameters: { REFRESH_TOKEN: refreshToken },
      });
    let answer = await refresh();
    for (let attempt = 0; answer.ok && attempt < 50; attempt += 1) {
      await new Promise((resolve) => setTimeout(resolve, 100));
      answer = await refresh();
    }
    assert.equal(answer.body.__type, 'NotAuthorizedException');
    await page.close();
  });

  test('a stored session starts signed in, and so does the cached user while the pool is away', async () => {
    const { username } = await confirmedUser('gina');
    const page = await openPage('/login');
    await signIn(page, username, PASSWORD);
    await waitForList(page);

    await page.reload();
    await avatar(page).waitFor(WAIT);

    await served.standIns.stop();
    try {
      await page.reload();
      await avatar(page).waitFor(WAIT);
      assert.equal((await storedUser(page)).username, username);
    } finally {
      await served.standIns.start();
    }
    await page.close();
  });
});
