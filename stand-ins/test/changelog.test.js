import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { requestJson, startTestStandIn } from './helpers/standIn.js';

describe('changelog', { timeout: 30_000 }, () => {
  let standIn;
  const changelog = () => requestJson('GET', `${standIn.urls.backend}/changelog`, undefined, { Origin: 'http://localhost:4200' });
  const replace = (body, headers) => requestJson('PUT', `${standIn.urls.apiLocalAdmin}/changelog`, body, headers);

  before(async () => {
    standIn = await startTestStandIn();
  });
  after(() => standIn.stop());

  it('answers one version 3.0.0 without identity, to the app origins', async () => {
    const reply = await changelog();
    assert.equal(reply.status, 200);
    assert.equal(reply.headers.get('access-control-allow-origin'), 'http://localhost:4200');
    assert.deepEqual(reply.body.map((version) => version.name), ['3.0.0']);
    const [version] = reply.body;
    assert.equal(typeof version.date, 'string');
    for (const list of ['newFeatures', 'improvements', 'bugs']) assert.ok(Array.isArray(version[list]), list);
  });

  it('is replaced through the local-only helper and kept over a restart', async () => {
    const versions = [
      { name: '3.0.1', date: '2025-07-01', newFeatures: [], improvements: [{ internalSummary: 'Faster lists' }], bugs: [], images: [{ src: 'a.png', alt: 'A' }] },
      { name: '3.0.0', date: '2025-06-01', newFeatures: [], improvements: [], bugs: [] },
    ];
    assert.equal((await replace(versions)).status, 200);
    assert.deepEqual((await changelog()).body, versions);

    await standIn.restart();
    assert.deepEqual((await changelog()).body, versions);
  });

  it('refuses a changelog that is no list of named versions, and web pages', async () => {
    const before = (await changelog()).body;
    const cases = [
      [{ name: '3.0.0' }, {}, 400],
      [[{ date: 'x' }], {}, 400],
      [['3.0.0'], {}, 400],
      ['[', {}, 400],
      [[{ name: '9.9.9' }], { Origin: 'http://localhost:4200' }, 403],
    ];
    for (const [body, headers, status] of cases) assert.equal((await replace(body, headers)).status, status, JSON.stringify(body));
    assert.deepEqual((await changelog()).body, before);
  });
});
