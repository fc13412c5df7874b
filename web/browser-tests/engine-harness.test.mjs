import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { mkdtemp, readdir, readFile, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { promisify } from 'node:util';

import { launchChromium } from './support/chromium.mjs';
import { serveFolder } from './support/static-server.mjs';

// The harness build of the web app: a bare page that exposes the engine facade to the test. The test command builds
// it beforehand; run alone, the test builds it into a folder of its own.
let harnessBuild = process.env.QOR_WEB_HARNESS_DIST;
let ownBuild;

let server;
let browser;

before(async () => {
  if (!harnessBuild) {
    ownBuild = await mkdtemp(join(tmpdir(), 'qor-engine-harness-'));
    await promisify(execFile)('node_modules/.bin/ng', ['build', '--configuration', 'harness', '--output-path', ownBuild], {
      env: { ...process.env, NG_CLI_ANALYTICS: 'false' },
    });
    harnessBuild = join(ownBuild, 'browser');
  }
  server = await serveFolder(harnessBuild);
  browser = await launchChromium();
});

after(async () => {
  await browser?.close();
  await server?.close();
  if (ownBuild) await rm(ownBuild, { recursive: true, force: true });
});

test('a small tournament played through the engine facade in the page replays to the same store', async () => {
  const page = await browser.context.newPage();
  const errors = [];
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(message.text());
  });
  page.on('pageerror', (error) => errors.push(error.message));

  await page.goto(server.url);
  await page.locator('#engine-harness-state', { hasText: 'ready' }).waitFor({ timeout: 30_000 });
  const result = await page.evaluate(() => window.engineHarness.playSmallTournament());

  assert.equal(result.tournamentState, 'finished');
  assert.deepEqual(
    result.swissStandings.map((row) => row.rank),
    [1, 2, 3, 4, 5, 6, 7, 8],
  );
  assert.equal(result.finalsMatches.filter((match) => match.state === 'played').length, 3);
  assert.deepEqual(
    result.transactions.map((transaction) => transaction.number),
    result.transactions.map((_, index) => index),
  );
  assert.equal(result.transactions[0].name, 'CREATE_TOURNAMENT');
  assert.equal(result.transactions.at(-1).name, 'END_TOURNAMENT');
  const { exportDate: _liveStamp, ...live } = result.dump;
  const { exportDate: _replayStamp, ...replayed } = result.replayedDump;
  assert.equal(JSON.stringify(replayed), JSON.stringify(live));
  assert.deepEqual(errors, []);
  await page.close();
});

test('the product build holds neither the harness nor its page global', async (t) => {
  const productBuild = process.env.QOR_WEB_DIST;
  if (!productBuild) {
    t.skip('QOR_WEB_DIST names no product build');
    return;
  }
  const files = await readdir(productBuild, { recursive: true });
  const scripts = files.filter((file) => file.endsWith('.js') || file.endsWith('.html'));
  assert.ok(scripts.length > 0);
  for (const file of scripts) {
    const text = await readFile(join(productBuild, file), 'utf8');
    assert.ok(!text.includes('engineHarness') && !text.includes('engine-harness'), `${file} holds the harness`);
  }
});
