import assert from 'node:assert/strict';
import { test } from 'node:test';

import { harnessBuild } from './support/harness-build.mjs';
import { useServedBuild } from './support/served-build.mjs';

const served = useServedBuild({ build: harnessBuild });

test('a dialog content is marked scrollable while its content is taller than its box', async () => {
  const page = await served.browser.context.newPage();
  await page.goto(`${served.server.url}kit`);
  const content = page.locator('#dialogs qor-dialog-content');
  await content.waitFor({ timeout: 30_000 });
  const scrollable = (wanted) =>
    page.waitForFunction(
      (isWanted) => document.querySelector('#dialogs qor-dialog-content').classList.contains('scrollable') === isWanted,
      wanted,
    );

  await scrollable(false);
  await page.click('#dialog-grow');
  await scrollable(true);
  const box = await content.evaluate((element) => ({ client: element.clientHeight, scroll: element.scrollHeight }));
  assert.ok(box.scroll > box.client, JSON.stringify(box));

  await page.click('#dialog-shrink');
  await scrollable(false);
  await page.close();
});
