import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { postJson, startTestStandIn } from './helpers/standIn.js';
import { ConfigError, readConfig } from '../src/config.js';

describe('clock', { timeout: 30_000 }, () => {
  let standIn;
  before(async () => {
    standIn = await startTestStandIn();
  });
  after(() => standIn.stop());

  it('answers the service time in milliseconds without identity', async () => {
    const before = Date.now();
    const reply = await postJson(`${standIn.urls.backend}/time-sync`, { id: 3 });
    assert.equal(reply.status, 200);
    assert.equal(reply.body.id, 3);
    assert.ok(reply.body.now >= before && reply.body.now <= Date.now());
  });

  it('refuses bodies that are not {id}', async () => {
    for (const body of ['{"id":', '[]', '{"id":"3"}', 'null']) {
      const reply = await postJson(`${standIn.urls.backend}/time-sync`, body);
      assert.equal(reply.status, 400, body);
      assert.equal(typeof reply.body.message, 'string');
    }
  });
});

describe('clock with an offset', { timeout: 30_000 }, () => {
  const HOUR = 3_600_000;
  let standIn;
  before(async () => {
    standIn = await startTestStandIn({ clockOffsetMs: HOUR });
  });
  after(() => standIn.stop());

  it('adds the offset to the service time', async () => {
    const before = Date.now();
    const reply = await postJson(`${standIn.urls.backend}/time-sync`, { id: 0 });
    assert.equal(reply.status, 200);
    assert.ok(reply.body.now >= before + HOUR && reply.body.now <= Date.now() + HOUR);
  });

  it('reads the offset from the environment as a whole number of milliseconds, negative too', () => {
    const env = (offset) => ({ QOR_STANDINS_DATA_DIR: '/tmp/x', QOR_STANDINS_CLOCK_OFFSET_MS: offset });
    assert.equal(readConfig({ QOR_STANDINS_DATA_DIR: '/tmp/x' }).clockOffsetMs, 0);
    assert.equal(readConfig(env('-1500')).clockOffsetMs, -1500);
    for (const bad of ['soon', '1.5', '1e30']) assert.throws(() => readConfig(env(bad)), ConfigError, bad);
  });
});
