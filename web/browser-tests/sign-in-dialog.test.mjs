import assert from 'node:assert/strict';
import { after, test } from 'node:test';

import { useServedBuild } from './support/served-build.mjs';
import { withoutForcedLogin } from './support/served-config.mjs';
import { avatar, PASSWORD, signIn, signInPages, storedUser, WAIT } from './support/sign-in-pages.mjs';

// Without forced sign-in a signed-out user works on the pages, and the frame's person button opens the dialog.
const served = useServedBuild({
  standIns: true,
  appConfig: withoutForcedLogin,
});
const { openPage, confirmedUser, leaks } = signInPages(served);

after(() => {
  assert.deepEqual(leaks(), [], 'no console line holds a password or an e-mail address');
});

test('the dialog closes from its close button without signing in, and closes on sign-in', async () => {
  const { username } = await confirmedUser('finn');
  const page = await openPage('/list');
  const person = page.locator('app-sidebar app-sidebar-item.sign-in button');
  await person.click();
  const dialog = page.locator('app-login-modal');
  await dialog.waitFor(WAIT);
  await dialog.locator('qor-icon-button.close').click();
  await dialog.waitFor({ state: 'detached', ...WAIT });
  assert.equal(await storedUser(page), null);

  await person.click();
  await dialog.waitFor(WAIT);
  await signIn(page, username, PASSWORD);
  await dialog.waitFor({ state: 'detached', ...WAIT });
  await avatar(page).and(page.locator(`[aria-label="${username}@example.org"]`)).waitFor(WAIT);
  await page.close();
});
