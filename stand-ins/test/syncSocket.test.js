import { after, afterEach, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { startTestStandIn } from './helpers/standIn.js';
import { PoolClient } from './helpers/poolClient.js';
import { chain, transaction } from './helpers/transactions.js';
import { connectSync, connected, deniedAndClosed, pause, send, until } from './helpers/syncSocket.js';

const SPORT = 'table_soccer';
const message = (tournamentId, transactions, machineId = 'machine-1') => ({ machineId, sport: SPORT, tournamentId, transactions });

describe('realtime synchronisation socket', { timeout: 60_000 }, () => {
  let standIn;
  let anna;
  let bruno;
  let admin;
  const sockets = [];
  const open = async (auth) => {
    const socket = connectSync(standIn.urls, auth);
    sockets.push(socket);
    return connected(socket);
  };

  before(async () => {
    standIn = await startTestStandIn();
    const client = new PoolClient(standIn.urls);
    anna = await client.registeredUser('anna');
    bruno = await client.registeredUser('bruno');
    admin = await client.registeredUser('root', { groups: ['admin'] });
  });
  afterEach(() => {
    while (sockets.length > 0) sockets.pop().disconnect();
  });
  after(() => standIn.stop());

  it("passes a user's transactions to the user's other connections only", async () => {
    const laptop = await open({ token: anna.accessToken });
    const tablet = await open({ token: anna.accessToken });
    const stranger = await open({ token: bruno.accessToken });
    const txs = chain('qor:t1', 2);

    assert.deepEqual(await send(laptop, message('qor:t1', txs)), { stored: 2 });
    await until(() => tablet.received.length === 1, 'the tablet to receive');
    assert.deepEqual(tablet.received[0], message('qor:t1', txs));

    const next = chain('qor:t1', 1, txs[1]);
    assert.deepEqual(await send(tablet, message('qor:t1', next, 'machine-2')), { stored: 1 });
    await until(() => laptop.received.length === 1, 'the laptop to receive');
    assert.equal(laptop.received[0].machineId, 'machine-2');

    // A reconnecting device sends again what it sent before: nothing changes and nobody is told.
    assert.deepEqual(await send(laptop, message('qor:t1', txs)), { stored: 0 });
    await pause(200);
    assert.equal(tablet.received.length, 1);
    assert.equal(stranger.received.length, 0);
  });

  it('refuses updates that do not fit, and reports why in the acknowledgement', async () => {
    const laptop = await open({ token: anna.accessToken });
    const other = await open({ token: bruno.accessToken });
    const txs = chain('qor:t2', 2);
    await send(laptop, message('qor:t2', txs));
    const fork = transaction('qor:t2', 1, txs[0].internalId);
    const cases = [
      [other, message('qor:t2', chain('qor:t2', 1, txs[1])), 'QOR-WRONG-USER'],
      [laptop, message('qor:t2', [fork]), /^Conflict: two live transactions have number 1/],
      [laptop, message('qor:t2', chain('qor:t3', 1)), /belongs to tournament "qor:t3"/],
      [laptop, message('qor:t4', chain('qor:t4', 2).slice(1)), /^Conflict: live transaction 0 is missing/],
      [laptop, { ...message('qor:t2', []), sport: 'Table Soccer' }, /sport key/],
      [laptop, 'not an object', /must be/],
      [laptop, message('qor:t2', [{ ...chain('qor:t2', 1, txs[1])[0], _rev: 'one' }]), /revision/],
    ];
    for (const [socket, update, reason] of cases) {
      const ack = await send(socket, update);
      assert.equal(ack.message, 'Sync failed');
      if (typeof reason === 'string') assert.equal(ack.error.message, reason);
      else assert.match(ack.error.message, reason);
    }
    const again = await send(laptop, message('qor:t2', chain('qor:t2', 1, txs[1])));
    assert.deepEqual(again, { stored: 1 });
  });

  it('stores large transactions', async () => {
    const laptop = await open({ token: anna.accessToken });
    const big = chain('qor:big', 1).map((tx) => ({ ...tx, changes: [{ payload: 'x'.repeat(4 * 1024 * 1024) }] }));
    assert.deepEqual(await send(laptop, message('qor:big', big)), { stored: 1 });
  });

  it('denies connections without a valid token and overrides of non-administrators', async () => {
    for (const auth of [{}, { token: 'garbage' }, { token: bruno.idToken }, { token: bruno.accessToken, userIdOverride: anna.sub }]) {
      const socket = connectSync(standIn.urls, auth);
      sockets.push(socket);
      const payload = await deniedAndClosed(socket);
      assert.equal(payload.message, 'Access denied');
    }
  });

  it("lets an administrator act for a user, in that user's room", async () => {
    const acting = await open({ token: admin.accessToken, userIdOverride: anna.sub });
    const own = await open({ token: anna.accessToken });
    const txs = chain('qor:t5', 2);
    assert.deepEqual(await send(acting, message('qor:t5', txs)), { stored: 2 });
    await until(() => own.received.length === 1, "anna's device to receive");
    const foreign = await send(acting, message('qor:t1', chain('qor:t1', 1, transaction('qor:t1', 2, 'x'))));
    assert.notEqual(foreign.error.message, 'QOR-WRONG-USER');
  });
});
