import assert from 'node:assert/strict';
import { readdir, readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { test } from 'node:test';

import { harnessBuild } from './support/harness-build.mjs';
import { useServedBuild } from './support/served-build.mjs';

// The harness build's bare page exposes the engine facade to the test.
const served = useServedBuild({ build: harnessBuild });

test('a small tournament played through the engine facade in the page replays to the same store', async () => {
  const page = await served.browser.context.newPage();
  const errors = [];
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(message.text());
  });
  page.on('pageerror', (error) => errors.push(error.message));

  await page.goto(served.server.url);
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

test('the product build holds neither the harness pages nor their page globals', async (t) => {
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
    for (const marker of ['engineHarness', 'engine-harness', 'kitHarness', 'kit-harness']) {
      assert.ok(!text.includes(marker), `${file} holds the harness (${marker})`);
    }
  }
});
