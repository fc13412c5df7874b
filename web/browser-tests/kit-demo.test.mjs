import assert from 'node:assert/strict';
import { test } from 'node:test';

import { assertText } from './support/eventually.mjs';
import { useServedBuild } from './support/served-build.mjs';

// The served production build: the kit's demo page, the style sheet's tokens and the fonts of the build.
const served = useServedBuild();

async function openDemoPage() {
  const page = await served.browser.context.newPage();
  const requests = [];
  const errors = [];
  page.on('request', (request) => requests.push(request.url()));
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(`${served.server.url}qor-components`);
  await page.locator('zv-qor-components qor-decision-select-item').first().waitFor({ timeout: 30_000 });
  return { page, requests, errors };
}

const rootToken = (page, name) =>
  page.evaluate((token) => getComputedStyle(document.documentElement).getPropertyValue(token).trim(), name);

test('the demo page prints the value of the chosen card', async () => {
  const { page, errors } = await openDemoPage();
  const chosen = page.locator('zv-qor-components .chosen');
  await assertText(chosen, 'Chosen: nothing yet');
  await page.locator('qor-decision-select-item', { hasText: 'Second sample' }).click();
  await assertText(chosen, 'Chosen: second');
  await page.locator('qor-decision-select-item', { hasText: 'First sample' }).click();
  await assertText(chosen, 'Chosen: first');
  assert.deepEqual(errors, []);
  await page.close();
});

test('the root element carries the tokens of the light look, and of the dark one under qor-dark', async () => {
  const { page } = await openDemoPage();
  const tokens = () =>
    Promise.all(['--background-bg-cards', '--background-bg-default', '--modi-petrol-rgb'].map((name) => rootToken(page, name)));
  assert.deepEqual(await tokens(), ['#fff', '#f4f4f4', '40, 165, 154']);
  assert.equal(await page.evaluate(() => getComputedStyle(document.body).fontSize), '13px');

  await page.evaluate(() => document.documentElement.classList.add('qor-dark'));
  assert.deepEqual(await tokens(), ['#1e1e1e', '#121212', '40, 165, 154']);
  const cardBackground = await page
    .locator('qor-decision-select-item .card')
    .first()
    .evaluate((card) => getComputedStyle(card).backgroundColor);
  assert.equal(cardBackground, 'rgb(30, 30, 30)');
  await page.close();
});

test('Roboto 500 and the symbol font load from the build itself, and no request leaves the origin', async () => {
  const { page, requests } = await openDemoPage();
  await page.evaluate(() => document.fonts.ready);
  const loaded = await page.evaluate(() =>
    [...document.fonts].filter((font) => font.status === 'loaded').map((font) => `${font.family} ${font.weight}`),
  );
  assert.ok(loaded.includes('Roboto 500'), loaded.join(', '));
  assert.ok(loaded.includes('Material Symbols Rounded Variable 100 700'), loaded.join(', '));
  assert.ok(requests.some((url) => /\/media\/material-symbols-rounded-latin-fill-normal-[^/]+\.woff2$/.test(url)));

  const origin = new URL(served.server.url).origin;
  const elsewhere = requests.filter((url) => !url.startsWith(`${origin}/`) && !/^(data|blob):/.test(url));
  assert.deepEqual(elsewhere, []);
  await page.close();
});
