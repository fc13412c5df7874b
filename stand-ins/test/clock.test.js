import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { postJson, startTestStandIn } from './helpers/standIn.js';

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
