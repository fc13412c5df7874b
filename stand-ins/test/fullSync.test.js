import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { postJson, startTestStandIn } from './helpers/standIn.js';
import { PoolClient } from './helpers/poolClient.js';
import { chain, listEntry, markedDeleted, refsOf, transaction } from './helpers/transactions.js';
import { connectSync, connected, send, until } from './helpers/syncSocket.js';

const SPORT = 'table_soccer';

describe('full synchronisation over HTTP', { timeout: 60_000 }, () => {
  let standIn;
  let anna;
  let bruno;
  const api = (path, body, token = anna.accessToken, headers = {}) =>
    postJson(`${standIn.urls.backend}/${SPORT}/tournaments/sync${path}`, body, token ? { Authorization: token, ...headers } : headers);

  before(async () => {
    standIn = await startTestStandIn();
    const client = new PoolClient(standIn.urls);
    anna = await client.registeredUser('anna');
    bruno = await client.registeredUser('bruno');
  });
  after(() => standIn.stop());

  it('brings a tournament with missing transactions on both sides into step', async () => {
    // The service holds 0..3; the device holds 0..2 and a branch 3', 4' it dropped while offline.
    const shared = chain('qor:full', 3);
    const serverOnly = chain('qor:full', 1, shared[2]);
    await api('/tournament/qor:full/missing', { machineId: 'machine-1', transactions: [...shared, ...serverOnly] });
    const dropped = chain('qor:full', 2, shared[2]).map(markedDeleted);
    let device = [...shared, ...dropped];
    // A tournament the service has never seen is reported too.
    const localOnly = chain('qor:local', 2);

    const list = await api('/tournament-list', [listEntry(device), listEntry(localOnly)].sort());
    assert.deepEqual(list.body.sort(), ['qor:full', 'qor:local']);

    const result = await api('/tournament/qor:full', refsOf(device));
    assert.equal(result.status, 200);
    assert.deepEqual(result.body.newTransactions, serverOnly);
    assert.deepEqual(result.body.missingTransactions.sort(), dropped.map((tx) => tx.internalId).sort());
    device = [...device, ...result.body.newTransactions];
    const missing = device.filter((tx) => result.body.missingTransactions.includes(tx.internalId));
    const upload = await api('/tournament/qor:full/missing', { machineId: 'machine-2', transactions: missing });
    assert.deepEqual([upload.status, upload.body], [200, { stored: 2 }]);

    const fresh = await api('/tournament/qor:local', refsOf(localOnly));
    assert.deepEqual(fresh.body, { newTransactions: [], missingTransactions: localOnly.map((tx) => tx.internalId) });
    await api('/tournament/qor:local/missing', { machineId: 'machine-2', transactions: localOnly });

    const again = await api('/tournament-list', [listEntry(device), listEntry(localOnly)]);
    assert.deepEqual(again.body, []);
    // Another device that has nothing is offered every tournament of the user.
    assert.deepEqual((await api('/tournament-list', [])).body.sort(), ['qor:full', 'qor:local']);
    assert.deepEqual((await api('/tournament-list', [], bruno.accessToken)).body, []);
  });

  it('answers 409 to an upload that forks the stored chain and keeps what was stored', async () => {
    const base = chain('qor:fork', 4);
    await api('/tournament/qor:fork/missing', { machineId: 'machine-1', transactions: base });
    const own = transaction('qor:fork', 3, base[2].internalId);
    const device = [...base.slice(0, 3), own];
    const result = await api('/tournament/qor:fork', refsOf(device));
    assert.deepEqual(result.body.newTransactions, [base[3]]);
    assert.deepEqual(result.body.missingTransactions, [own.internalId]);
    const upload = await api('/tournament/qor:fork/missing', { machineId: 'machine-2', transactions: [own] });
    assert.equal(upload.status, 409);
    assert.match(upload.body.message, /two live transactions have number 3/);
    assert.deepEqual((await api('/tournament/qor:fork', refsOf(base))).body, { newTransactions: [], missingTransactions: [] });
    // Once the device has dropped one side of the fork, the upload fits.
    const resolved = await api('/tournament/qor:fork/missing', { machineId: 'machine-2', transactions: [markedDeleted(base[3]), own] });
    assert.equal(resolved.status, 200);
  });

  it('passes uploaded transactions to the open connections of the user', async () => {
    const socket = connectSync(standIn.urls, { token: anna.accessToken });
    try {
      await connected(socket);
      const txs = chain('qor:pushed', 2);
      await api('/tournament/qor:pushed/missing', { machineId: 'machine-3', transactions: txs });
      await until(() => socket.received.length === 1, 'the pushed update');
      assert.deepEqual(socket.received[0], { machineId: 'machine-3', sport: SPORT, tournamentId: 'qor:pushed', transactions: txs });
      assert.deepEqual(await send(socket, { machineId: 'm', sport: SPORT, tournamentId: 'qor:pushed', transactions: txs }), { stored: 0 });
    } finally {
      socket.disconnect();
    }
  });

  it('refuses requests without identity, for another user, or with bad bodies', async () => {
    await api('/tournament/qor:annas/missing', { machineId: '', transactions: chain('qor:annas', 1) });
    const cases = [
      [['/tournament-list', []], null, 401, /Missing access token/],
      [['/tournament-list', [], 'Bearer nonsense'], null, 401, /Invalid Access Token/],
      [['/tournament-list', [], bruno.accessToken, { 'x-qor-user-id-override': anna.sub }], null, 403, /administrators/],
      [['/tournament/qor:annas', []], bruno, 403, /QOR-WRONG-USER/],
      [['/tournament/qor:annas/missing', { machineId: '', transactions: chain('qor:annas', 2).slice(1) }], bruno, 403, /QOR-WRONG-USER/],
      [['/tournament/qor:x/missing', { machineId: '', transactions: chain('qor:y', 1) }], anna, 400, /belongs to tournament "qor:y"/],
      [['/tournament/qor:x/missing', { machineId: 7, transactions: [] }], anna, 400, /machineId/],
      [['/tournament/qor:x', [{ id: 'a' }]], anna, 400, /Reference 0/],
      [['/tournament-list', ['no-colons']], anna, 400, /Entry 0/],
      [['/tournament-list', '{"broken'], anna, 400, /not valid JSON/],
    ];
    for (const [args, user, status, message] of cases) {
      const [path, body, token, headers] = args;
      const reply = await api(path, body, user ? user.accessToken : token ?? '', headers);
      assert.equal(reply.status, status, `${path} ${JSON.stringify(body).slice(0, 60)}`);
      assert.match(reply.body.message, message);
    }
  });

  it('keeps the stored transactions across a restart', async () => {
    const txs = chain('qor:kept', 3);
    await api('/tournament/qor:kept/missing', { machineId: '', transactions: txs });
    const { startStandIns } = await import('../src/standIns.js');
    await standIn.stopServersOnly();
    const samePorts = { poolPort: Number(new URL(standIn.urls.userPool).port), apiPort: Number(new URL(standIn.urls.backend).port) };
    const restarted = await startStandIns({ ...standIn.config, ...samePorts });
    try {
      const reply = await postJson(`${restarted.urls.backend}/${SPORT}/tournaments/sync/tournament/qor:kept`, [], { Authorization: anna.accessToken });
      assert.deepEqual(reply.body.newTransactions, txs);
    } finally {
      await restarted.stop();
    }
  });
});

describe('request size limits', { timeout: 30_000 }, () => {
  it('answers 413 to bodies over the limit and keeps the service running', async () => {
    const standIn = await startTestStandIn({ maxBodyBytes: 64 * 1024 });
    try {
      const client = new PoolClient(standIn.urls);
      const { accessToken } = await client.registeredUser('lena');
      const txs = chain('qor:huge', 1).map((tx) => ({ ...tx, changes: ['x'.repeat(100 * 1024)] }));
      const url = `${standIn.urls.backend}/${SPORT}/tournaments/sync/tournament/qor:huge/missing`;
      const reply = await postJson(url, { machineId: '', transactions: txs }, { Authorization: accessToken });
      assert.equal(reply.status, 413);
      const small = await postJson(url, { machineId: '', transactions: chain('qor:huge', 1) }, { Authorization: accessToken });
      assert.equal(small.status, 200);
    } finally {
      await standIn.stop();
    }
  });
});
