import assert from 'node:assert/strict';
import { test } from 'node:test';

import { useServedBuild } from './support/served-build.mjs';

const served = useServedBuild();

test("the look follows the system's colour scheme without a reload", async () => {
  const page = await served.browser.context.newPage();
  await page.emulateMedia({ colorScheme: 'light' });
  await page.goto(served.server.url);
  await page.locator('app-root > router-outlet').waitFor({ state: 'attached', timeout: 15_000 });
  const look = () =>
    page.evaluate(() => ({
      dark: document.documentElement.classList.contains('qor-dark'),
      cards: getComputedStyle(document.documentElement).getPropertyValue('--background-bg-cards').trim(),
      primary: document.documentElement.style.getPropertyValue('--accent-primary-rgb'),
    }));
  const light = await look();
  assert.equal(light.dark, false);
  assert.equal(light.primary, '141, 189, 107');
  await page.evaluate(() => {
    window.stillTheSamePage = true;
  });

  // The preference's change event comes after the emulation has switched.
  const switched = (dark) =>
    page.waitForFunction((wanted) => document.documentElement.classList.contains('qor-dark') === wanted, dark);
  await page.emulateMedia({ colorScheme: 'dark' });
  await switched(true);
  const dark = await look();
  assert.equal(dark.dark, true);
  assert.notEqual(dark.cards, light.cards);

  await page.emulateMedia({ colorScheme: 'light' });
  await switched(false);
  assert.deepEqual(await look(), light);
  assert.equal(await page.evaluate(() => window.stillTheSamePage), true);
  await page.close();
});
