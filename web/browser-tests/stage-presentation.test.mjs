import assert from 'node:assert/strict';
import { test } from 'node:test';

import { harnessBuild } from './support/harness-build.mjs';
import { useServedBuild } from './support/served-build.mjs';

// The presentation page of the harness build: the elimination trees and the standings table on a tournament of
// the engine, read through a provider bound to that bare session.
const served = useServedBuild({ build: harnessBuild });

async function openPresentation() {
  const page = await served.browser.context.newPage();
  const errors = [];
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(message.text());
  });
  page.on('pageerror', (error) => errors.push(error.message));
  await page.setViewportSize({ width: 1400, height: 900 });
  await page.goto(`${served.server.url}presentation`);
  await page.waitForFunction(() => window.presentationHarness !== undefined, null, { timeout: 60_000 });
  await page.locator('#standings tbody tr').first().waitFor({ timeout: 30_000 });
  return { page, errors };
}

/** Each box of a tree with its place on the canvas and the texts of its sides and result. */
function boxesOf(page, section) {
  return page.$$eval(`#${section} qor-elimination-tree-box`, (boxes) =>
    boxes.map((box) => ({
      at: [box.offsetLeft, box.offsetTop],
      state: ['open', 'planned', 'running', 'paused', 'played', 'bye', 'skipped', 'incomplete'].find((state) =>
        box.classList.contains(state),
      ),
      sides: [...box.querySelectorAll('.side')].map((side) => side.textContent.trim()),
      result: [...box.querySelectorAll('.result span')].map((part) => part.textContent.trim()),
    })),
  );
}

test('the 8-entry tree stands as the discipline page draws it, with its English labels', async () => {
  const { page, errors } = await openPresentation();
  const boxes = await boxesOf(page, 'single');
  assert.deepEqual(
    boxes.map((box) => box.at),
    [
      [32, 39],
      [32, 141],
      [32, 259],
      [32, 361],
      [361, 90],
      [361, 310],
      [690, 200],
      [690, 353],
    ],
  );
  // Seeds 1 and 8, 5 and 4, 3 and 6, 7 and 2; the later rounds wait for their entries.
  assert.deepEqual(
    boxes.map((box) => box.sides.join(' | ')),
    ['S 1 | S 8', 'S 5 | S 4', 'S 3 | S 6', 'S 7 | S 2', ' | ', ' | ', ' | ', ' | '],
  );
  assert.deepEqual(
    boxes.map((box) => box.state),
    ['open', 'open', 'open', 'open', 'incomplete', 'incomplete', 'incomplete', 'incomplete'],
  );
  assert.deepEqual(boxes[0].result, ['vs']);
  const labels = await page.$$eval('#single .label', (all) =>
    all.map((label) => [label.textContent.trim(), label.offsetLeft, label.offsetTop]),
  );
  assert.deepEqual(labels, [
    ['1/4 Finals', 32, 0],
    ['1/2 Finals', 361, 0],
    ['Final', 690, 0],
    ['Third Place', 690, 319],
  ]);
  const picture = await page.$eval('#single svg', (svg) => [svg.getAttribute('width'), svg.getAttribute('height'), svg.querySelectorAll('path').length]);
  assert.deepEqual(picture, ['970', '460', 6]);
  assert.deepEqual(errors, []);
  await page.close();
});

test('a result saved through the manager redraws that box and its successor, and the picture stays', async () => {
  const { page, errors } = await openPresentation();
  const picture = await page.evaluateHandle(() => document.querySelector('#single svg'));
  await page.evaluate(() => {
    window.redrawn = new Set();
    const boxes = [...document.querySelectorAll('#single qor-elimination-tree-box')];
    new MutationObserver((records) => {
      for (const record of records) {
        const node = record.target instanceof Element ? record.target : record.target.parentElement;
        const box = node.closest('qor-elimination-tree-box');
        if (box) window.redrawn.add(boxes.indexOf(box));
      }
    }).observe(document.querySelector('#single'), { subtree: true, childList: true, characterData: true, attributes: true });
  });
  await page.evaluate(async () => {
    const [first] = window.presentationHarness.matches('single');
    await window.presentationHarness.saveResult(first._id, [[[7, 3]]]);
  });
  await page.waitForFunction(() => document.querySelector('#single qor-elimination-tree-box').classList.contains('played'));
  await page.waitForTimeout(100);
  const boxes = await boxesOf(page, 'single');
  assert.deepEqual(boxes[0].result, ['7', '3']);
  assert.equal(boxes[4].sides[0], 'S 1');
  assert.equal(boxes[4].state, 'incomplete');
  assert.deepEqual(await page.evaluate(() => [...window.redrawn].sort()), [0, 4]);
  assert.equal(await page.evaluate((svg) => svg === document.querySelector('#single svg'), picture), true);
  assert.deepEqual(errors, []);
  await page.close();
});

test('a bye box emits nothing when clicked; a match box emits its match', async () => {
  const { page, errors } = await openPresentation();
  const boxes = await boxesOf(page, 'playoffs');
  assert.deepEqual(
    boxes.map((box) => [box.state, box.sides.join(' | ')]),
    [
      ['open', 'P 1 | P 2'],
      ['open', 'P 3 | P 4'],
      ['bye', 'P 5 | Bye'],
    ],
  );
  assert.deepEqual(await page.$$eval('#playoffs .label', (all) => all.map((label) => label.textContent.trim())), [
    'Match for Place 1/2',
    'Match for Place 3/4',
    'Place 5 (Bye)',
  ]);
  const box = page.locator('#playoffs qor-elimination-tree-box');
  await box.nth(2).click();
  assert.deepEqual(await page.evaluate(() => window.presentationHarness.clicked), []);
  await box.nth(1).click();
  const second = await page.evaluate(() => window.presentationHarness.matches('playoffs')[1]._id);
  assert.deepEqual(await page.evaluate(() => window.presentationHarness.clicked), [second]);
  assert.deepEqual(errors, []);
  await page.close();
});

test('the standings table sorts again after a result, and its settings open in English', async () => {
  const { page, errors } = await openPresentation();
  const table = () =>
    page.$$eval('#standings tbody tr', (rows) => rows.map((row) => [...row.querySelectorAll('td')].map((cell) => cell.textContent.trim())));
  assert.deepEqual(
    (await table()).map((cells) => cells[1]),
    ['W 1', 'W 2', 'W 3', 'W 4'],
  );
  assert.deepEqual(
    await page.$$eval('#standings th', (cells) => cells.map((cell) => cell.textContent.trim())),
    ['#', 'Team', 'M', 'BH1', 'Pts'],
  );
  const winner = await page.evaluate(async () => {
    const match = window.presentationHarness.matches('swiss').at(-1);
    await window.presentationHarness.saveResult(match._id, [[[2, 7]]]);
    return match.entries[1];
  });
  const name = `W ${winner.slice(1)}`;
  await page.waitForFunction((first) => document.querySelector('#standings tbody td.name')?.textContent.trim() === first, name);
  assert.deepEqual((await table())[0], ['1', name, '1', '0', '2']);

  await page.evaluate(() => window.presentationHarness.openStandingsSettings());
  const dialog = page.locator('app-standings-setting-dialog');
  await dialog.waitFor();
  assert.equal((await dialog.locator('h2').textContent()).trim(), 'Standings');
  assert.deepEqual(await dialog.locator('qor-tab').allTextContents(), ['Column Configuration', 'Settings']);
  assert.equal(Math.round((await page.locator('.cdk-overlay-pane').boundingBox()).width), 1120);
  await dialog.locator('qor-button.cancel').click();
  await dialog.waitFor({ state: 'detached' });
  assert.deepEqual(errors, []);
  await page.close();
});
