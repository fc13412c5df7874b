import assert from 'node:assert/strict';
import { test } from 'node:test';

import { assertEventually, assertText } from './support/eventually.mjs';
import { harnessBuild } from './support/harness-build.mjs';
import { useServedBuild } from './support/served-build.mjs';

// The UI kit's test page of the harness build: what needs real layout, pointers, wheels and overlays.
const served = useServedBuild({ build: harnessBuild });

async function openKitPage() {
  const page = await served.browser.context.newPage();
  const errors = [];
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(message.text());
  });
  page.on('pageerror', (error) => errors.push(error.message));
  await page.setViewportSize({ width: 1000, height: 700 });
  await page.goto(`${served.server.url}kit`);
  await page.locator('qor-kit-harness #gallery qor-card').waitFor({ timeout: 30_000 });
  return { page, errors };
}

test('the star rating takes real pointer positions and keys', async () => {
  const { page, errors } = await openKitPage();
  const strip = page.locator('#star-rating .stars');
  const value = page.locator('#star-rating .value');
  const box = await strip.boundingBox();
  assert.equal(box.width, 120);

  await page.mouse.click(box.x + 55, box.y + box.height / 2);
  await page.mouse.move(box.x + 55, box.y + 200);
  await assertText(value, '2.5');

  await strip.focus();
  await page.keyboard.press('ArrowRight');
  await assertText(value, '3');
  await page.keyboard.press('Enter');
  await strip.blur();
  await assertText(value, '3');

  await strip.focus();
  await page.keyboard.press('End');
  await page.keyboard.press(' ');
  await page.keyboard.press('Home');
  await assertText(value, '0');
  await strip.blur();
  await assertText(value, '5');
  assert.deepEqual(errors, []);
  await page.close();
});

test('a real wheel scrolls a qorHorizontalScroll strip sideways, and not the page', async () => {
  const { page, errors } = await openKitPage();
  await page.evaluate(() => (document.body.style.minHeight = '3000px'));
  for (const { direction, delta, expected } of [
    { direction: 'plain', delta: [0, 100], expected: 285 },
    { direction: 'plain', delta: [100, 0], expected: 315 },
    { direction: 'reverse', delta: [0, 100], expected: 315 },
  ]) {
    const strip = page.locator(`.wheel-strip[data-direction=${direction}]`);
    await strip.evaluate((element) => (element.scrollLeft = 300));
    const box = await strip.boundingBox();
    await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
    await page.mouse.wheel(...delta);
    await page.waitForFunction(
      ([selector, left]) => document.querySelector(selector).scrollLeft === left,
      [`.wheel-strip[data-direction=${direction}]`, expected],
    );
    assert.equal(await page.evaluate(() => window.scrollY), 0, `${direction} ${delta}`);
  }
  assert.deepEqual(errors, []);
  await page.close();
});

test('the points strip fits its cells to its width and starts with the points in view', async () => {
  const { page, errors } = await openKitPage();
  const strip = (which) => page.locator(`#points qor-slimey-points-selector.${which} .strip`);
  // 400 px of host: (400 - 72) / 32 gives a limit of 10, so 11 cells of the 71.
  assert.equal(await strip('plain').evaluate((element) => element.getBoundingClientRect().width), 352);
  await page.waitForFunction(() => document.querySelector('#points .plain .strip').scrollLeft === 160);
  await page.waitForFunction(() => document.querySelector('#points .reverse .strip').scrollLeft === 1760);
  const highlight = page.locator('#points .plain .highlight');
  assert.equal(await highlight.evaluate((element) => element.style.left), '481px');

  await page.locator('#points .plain .cell', { hasText: /^\s*12\s*$/ }).click();
  await assertEventually(() => highlight.evaluate((element) => element.style.left), '385px');
  await assertText(page.locator('#points .plain .cell.active'), '12');
  assert.deepEqual(errors, []);
  await page.close();
});

test('a context menu stays 8 px inside the window', async () => {
  const { page, errors } = await openKitPage();
  const pane = page.locator('.cdk-overlay-pane');
  const view = await page.evaluate(() => ({ width: innerWidth, height: innerHeight }));

  await page.evaluate(() => window.kitHarness.openMenuAt(innerWidth - 2, innerHeight - 2));
  await pane.locator('.qor-menu').waitFor();
  const corner = await pane.boundingBox();
  assert.equal(Math.round(corner.x + corner.width), view.width - 8);
  assert.equal(Math.round(corner.y + corner.height), view.height - 8);

  await page.evaluate(() => window.kitHarness.openMenuAt(20, 30));
  await page.waitForFunction(() => document.querySelectorAll('.cdk-overlay-pane').length === 1);
  const placed = await pane.boundingBox();
  assert.deepEqual([Math.round(placed.x), Math.round(placed.y)], [20, 30]);
  assert.deepEqual(errors, []);
  await page.close();
});
