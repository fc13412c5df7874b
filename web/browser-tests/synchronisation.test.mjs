import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { test } from 'node:test';

import { dataHarnessBuild, openHarness } from './support/data-harness-build.mjs';
import { useServedBuild } from './support/served-build.mjs';

// Devices of one stand-in user on the data harness: each a browser profile of its own, each signed in. The tests
// write the tournaments' rows and meta rows through the store, as the open tournament and the tournament list would.
const served = useServedBuild({ standIns: true, build: dataHarnessBuild });
const USER = { username: 'sync-user', email: 'sync-user@example.org', temporary: 'Sync-temp-1234', password: 'Sync-pass-1234' };

const internalIdOf = (tournamentId, number, variant = 'a') =>
  `${tournamentId.replace(/\W/g, '').slice(0, 8)}${variant}${String(number).padStart(10, '0')}`;

// Transaction `number` of a chain whose transactions have the variant "a"; another variant forks there.
function transaction(tournamentId, number, variant = 'a') {
  const internalId = internalIdOf(tournamentId, number, variant);
  return {
    _id: `${tournamentId}:${String(number).padStart(10, '0')}:${internalId}`,
    tournamentId,
    timestamp: Date.now(),
    changes: [{ change: 'UPDATE_TOURNAMENT', tournament: { name: `${tournamentId} ${number}${variant}` } }],
    format: 2,
    number,
    basedOn: number > 0 ? internalIdOf(tournamentId, number - 1) : null,
    name: 'UPDATE_TOURNAMENT',
    internalId,
  };
}

const numbered = (tournamentId, from, to) =>
  Array.from({ length: to - from + 1 }, (_, index) => transaction(tournamentId, from + index));

function meta(tournamentId) {
  return {
    _id: tournamentId,
    name: tournamentId,
    sport: 'table_soccer',
    state: 'planned',
    disciplines: [],
    numPlayers: 0,
    numTeams: 0,
    ownerId: '',
    startTime: null,
    endTime: null,
    createdAt: new Date().toISOString(),
    hash: tournamentId,
  };
}

// Signs the device's harness in: the first device sets the password the pool asks for, the others sign in with it.
async function signIn(page, { first = false } = {}) {
  const signedIn = await page.evaluate(
    ({ user, first }) =>
      first
        ? window.dataHarness.authentication.sendForcedPassword(user.username, user.temporary, user.password)
        : window.dataHarness.authentication.login(user.username, user.password),
    { user: USER, first },
  );
  assert.equal(signedIn, true);
}

// A device: a fresh browser profile on the harness, signed in as the test user.
async function device(context) {
  const page = await openHarness(context, served.baseUrl);
  await signIn(page);
  return page;
}

// Waits until the device's online state is `online`; a state that never comes fails the test instead of holding it.
function waitOnline(page, online, timeout = 90_000) {
  return page.evaluate(
    ({ wanted, timeout }) =>
      new Promise((resolve, reject) => {
        const giveUp = setTimeout(() => {
          watching.unsubscribe();
          reject(new Error(`The device was not ${wanted ? 'online' : 'offline'} within ${timeout} ms`));
        }, timeout);
        const watching = window.dataHarness.onlineState.isOnline.subscribe((value) => {
          if (value !== wanted) return;
          clearTimeout(giveUp);
          resolve();
          queueMicrotask(() => watching.unsubscribe());
        });
      }),
    { wanted: online, timeout },
  );
}

// Stores the transactions as the open tournament does, with the tournament's meta row, and sends them.
function storeAndSend(page, tournamentId, transactions) {
  return page.evaluate(
    async ({ tournamentId, transactions, meta }) => {
      const { tournamentDb, syncService } = window.dataHarness;
      const stored = await tournamentDb.saveTournament(tournamentId, transactions);
      const last = stored.at(-1);
      await tournamentDb.saveTournamentMeta(meta, last.number, last.internalId);
      void syncService.emitNewTransactions(tournamentId, stored);
      return stored;
    },
    { tournamentId, transactions, meta: meta(tournamentId) },
  );
}

const rowsOf = (page, tournamentId) =>
  page.evaluate((id) => window.dataHarness.tournamentDb.getTransactions(id, { includeDeleted: true }), tournamentId);

// Polls the device's store until it holds at least `count` rows of the tournament, deleted ones included.
async function waitForRows(page, tournamentId, count, timeout = 10_000) {
  const until = Date.now() + timeout;
  for (;;) {
    const rows = await rowsOf(page, tournamentId);
    if (rows.length >= count) return rows;
    if (Date.now() > until) throw new Error(`The device holds ${rows.length}, not ${count} transactions of ${tournamentId}`);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

// What the cloud service holds of the tournament, read from its data folder.
async function serviceRows(tournamentId) {
  const file = join(served.standIns.dataDir, 'sync', `${createHash('sha256').update(tournamentId).digest('hex')}.json`);
  const record = JSON.parse(await readFile(file, 'utf8').catch(() => '{"transactions":[]}'));
  return record.transactions.sort((a, b) => a.sync.deleted - b.sync.deleted || a.number - b.number);
}

async function waitForServiceRows(tournamentId, count) {
  for (let attempt = 0; attempt < 200; attempt++) {
    const rows = await serviceRows(tournamentId);
    if (rows.length >= count) return rows;
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  throw new Error(`The service never held ${count} transactions of ${tournamentId}`);
}

const describeRows = (rows) => rows.map((row) => `${row.number}${row.internalId.at(8)}${row.sync.deleted ? ' deleted' : ''}`);

// P and Q, signed in and online; made at the first test that needs them (root hooks of one file run side by side).
let devicesReady;
function devices() {
  devicesReady ??= (async () => {
    await served.standIns.localAdmin('/users', {
      method: 'POST',
      body: { username: USER.username, email: USER.email, temporaryPassword: USER.temporary },
    });
    const qContext = await served.newContext();
    const [p, q] = await Promise.all([openHarness(served.browser.context, served.baseUrl), openHarness(qContext, served.baseUrl)]);
    await signIn(p, { first: true });
    await signIn(q);
    await Promise.all([waitOnline(p, true), waitOnline(q, true)]);
    return { p, q, qContext };
  })();
  return devicesReady;
}

test('transactions stored on one device reach the other at once, and a third one gets everything in its first pass', async () => {
  const { p, q } = await devices();
  const cup = 'qor:ConvergeCup';
  // Q takes no full pass while it stays connected, so only the socket can bring these.
  await storeAndSend(p, cup, numbered(cup, 0, 4));
  await waitForRows(q, cup, 5);

  await storeAndSend(q, cup, [transaction(cup, 5)]);
  await waitForRows(p, cup, 6);

  const r = await device(await served.newContext());
  const third = await waitForRows(r, cup, 6);
  const [onP, onQ] = [await rowsOf(p, cup), await rowsOf(q, cup)];
  assert.deepEqual(describeRows(onP), ['0a', '1a', '2a', '3a', '4a', '5a']);
  assert.deepEqual(onQ, onP);
  assert.deepEqual(third, onP);
  assert.deepEqual(await serviceRows(cup), onP);
});

test('a device that lost the connection reconnects by itself and sends what it stored meanwhile', async () => {
  const { p, q } = await devices();
  const cup = 'qor:ConvergeCup';
  await served.standIns.stop();
  await Promise.all([waitOnline(p, false), waitOnline(q, false)]);
  await storeAndSend(p, cup, [transaction(cup, 6)]);
  await served.standIns.start();
  await Promise.all([waitOnline(p, true), waitOnline(q, true)]);
  const onQ = await waitForRows(q, cup, 7);
  assert.deepEqual(onQ, await rowsOf(p, cup));
  assert.deepEqual(describeRows(await waitForServiceRows(cup, 7)), describeRows(onQ));
});

test('a fork is kept whole on the device that finds it, and another tournament changed meanwhile still synchronises', async () => {
  const { p, q, qContext } = await devices();
  const fork = 'qor:ForkCup';
  const other = 'qor:OtherCup';
  await storeAndSend(p, fork, numbered(fork, 0, 2));
  await storeAndSend(p, other, numbered(other, 0, 1));
  await Promise.all([waitForRows(q, fork, 3), waitForRows(q, other, 2)]);
  await q.evaluate(
    ({ ids, metas }) =>
      Promise.all(ids.map(async (id, index) => {
        const latest = await window.dataHarness.tournamentDb.getLatestTransaction(id);
        await window.dataHarness.tournamentDb.saveTournamentMeta(metas[index], latest.number, latest.internalId);
      })),
    { ids: [fork, other], metas: [meta(fork), meta(other)] },
  );

  await served.standIns.stop();
  await Promise.all([waitOnline(p, false), waitOnline(q, false)]);
  await storeAndSend(p, fork, [transaction(fork, 3, 'b')]);
  await storeAndSend(q, fork, [transaction(fork, 3, 'c')]);
  await storeAndSend(q, other, [transaction(other, 2)]);
  // P comes back first, so Q is the device that finds the fork.
  await qContext.setOffline(true);
  await served.standIns.start();
  await waitOnline(p, true);
  await waitForServiceRows(fork, 4);
  await qContext.setOffline(false);
  await waitOnline(q, true);

  const onQ = await waitForRows(q, fork, 5);
  assert.deepEqual(describeRows(onQ), ['0a', '1a', '2a', '3b', '3c']);
  assert.deepEqual(describeRows(await serviceRows(fork)), ['0a', '1a', '2a', '3b']);
  assert.deepEqual(describeRows(await rowsOf(p, fork)), ['0a', '1a', '2a', '3b']);
  const failure = await q.evaluate((id) => window.dataHarness.fullSyncService.syncTournament(id).then(() => undefined, (error) => ({ name: error.name, message: error.message })), fork);
  assert.deepEqual(failure, { name: 'QorLocalConflictError', message: 'Conflict detected, skipping tournament' });
  await q.evaluate(() => window.dataHarness.logStorage.flush());
  const logged = await q.evaluate(() => window.dataHarness.logStorage.exportLogs());
  assert.ok(logged.some((entry) => JSON.stringify(entry).includes('Conflict detected, skipping tournament')));

  assert.deepEqual(describeRows(await waitForServiceRows(other, 3)), ['0a', '1a', '2a']);
  assert.deepEqual(describeRows(await waitForRows(p, other, 3)), ['0a', '1a', '2a']);
});
