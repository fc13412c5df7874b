import assert from 'node:assert/strict';
import { test } from 'node:test';

import { useServedBuild } from './support/served-build.mjs';

const served = useServedBuild();

test('a rejection nobody handles shows one error toast, logged once, whose button opens the error report', async () => {
  const page = await served.browser.context.newPage();
  const errors = [];
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(message.text());
  });
  await page.goto(served.server.url);
  await page.locator('app-root > router-outlet').waitFor({ state: 'attached', timeout: 15_000 });

  await page.evaluate(() => {
    void Promise.reject('boom');
  });
  const toast = page.locator('.qor-snackbar.error');
  // The button's label is translated, so the tables may still be loading when the toast first shows.
  await toast.locator('button', { hasText: 'Report problem' }).waitFor({ timeout: 15_000 });
  assert.equal(await toast.count(), 1);
  assert.equal(await toast.locator('.text').textContent(), 'boom');
  assert.equal(errors.filter((text) => text.includes('boom')).length, 1, errors.join('\n'));

  await toast.locator('button').click();
  await toast.waitFor({ state: 'detached' });
  // The dialog is fetched on first use, which takes a while on a busy machine.
  await page.locator('app-error-report-dialog').waitFor({ timeout: 60_000 });
  await page.close();
});
