import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs/promises';
import path from 'node:path';
import PouchDB from 'pouchdb';
import memoryAdapter from 'pouchdb-adapter-memory';
import { requestJson, startTestStandIn } from './helpers/standIn.js';
import { PoolClient } from './helpers/poolClient.js';

PouchDB.plugin(memoryAdapter);
const SPORT = 'table_soccer';

describe('account endpoints: API tokens, webhooks, organisations', { timeout: 60_000 }, () => {
  let standIn;
  let client;
  let anna;
  let bruno;
  let admin;
  const base = (user) => `${standIn.urls.backend}/${SPORT}/user/${user.sub}`;
  const call = (method, url, body, user = anna, headers = {}) => requestJson(method, url, body, user ? { Authorization: user.accessToken, ...headers } : headers);
  const stored = (file) => fs.readFile(path.join(standIn.dataDir, file), 'utf8');

  before(async () => {
    standIn = await startTestStandIn();
    client = new PoolClient(standIn.urls);
    anna = await client.registeredUser('anna');
    bruno = await client.registeredUser('bruno');
    admin = await client.registeredUser('root', { groups: ['admin'] });
  });
  after(() => standIn.stop());

  it('creates an API token handed out once, lists it by its prefix, keeps only its hash, and deletes it', async () => {
    const created = await call('POST', `${base(anna)}/api-token`, { name: 'Results export' });
    assert.equal(created.status, 200);
    const { _id, name, prefix, token } = created.body;
    assert.equal(name, 'Results export');
    assert.ok(token.length >= 40 && token.startsWith(prefix) && prefix.length < token.length);
    const listed = await call('GET', `${base(anna)}/api-token`);
    assert.deepEqual(listed.body.map((t) => [t._id, t.name, t.prefix, t.token, t.hash]), [[_id, name, prefix, undefined, undefined]]);
    assert.ok(!(await stored('api-tokens.json')).includes(token));
    assert.deepEqual((await call('GET', `${base(bruno)}/api-token`, undefined, bruno)).body, []);

    assert.equal((await call('POST', `${base(anna)}/api-token`, { name: 'ab' })).status, 400);
    assert.equal((await call('DELETE', `${base(anna)}/api-token/${_id}`, undefined, bruno)).status, 403);
    assert.equal((await call('DELETE', `${base(anna)}/api-token/${_id}`)).status, 204);
    assert.deepEqual((await call('GET', `${base(anna)}/api-token`)).body, []);
    const again = await call('DELETE', `${base(anna)}/api-token/${_id}`);
    assert.deepEqual([again.status, again.body.error.status], [404, 404]);
  });

  it('keeps webhooks with a sealed secret, switched off with log lines by the local helper and enabled again', async () => {
    const secret = 'hook-secret-42';
    const created = await call('POST', `${base(anna)}/webhooks`, { name: 'Scoreboard', url: 'https://hooks.example.org/brackora', authToken: secret });
    assert.equal(created.status, 200);
    const id = created.body._id;
    assert.deepEqual(created.body, { _id: id, name: 'Scoreboard', url: 'https://hooks.example.org/brackora', disabled: false });
    assert.ok(!(await stored('webhooks.json')).includes(secret));
    assert.equal((await call('POST', `${base(anna)}/webhooks`, { name: 'No secret', url: 'example.com' })).status, 200);
    assert.deepEqual((await call('GET', `${base(anna)}/webhooks/${id}/logs`)).body, []);

    const lines = ['2025-05-17T09:00:00Z POST https://hooks.example.org/brackora 500', 'Switched off after 5 failures'];
    const disable = (body, headers) => requestJson('POST', `${standIn.urls.apiLocalAdmin}/webhooks/${id}/disable`, body, headers);
    assert.equal((await disable({ lines }, { Origin: 'http://localhost:4200' })).status, 403);
    assert.equal((await disable({ lines: [1] })).status, 400);
    assert.equal((await disable({ lines })).status, 200);
    const listed = (await call('GET', `${base(anna)}/webhooks`)).body;
    assert.deepEqual(listed.map((w) => [w.name, w.disabled, w.authToken]), [['Scoreboard', true, undefined], ['No secret', false, undefined]]);
    assert.deepEqual((await call('GET', `${base(anna)}/webhooks/${id}/logs`)).body, lines);

    assert.equal((await call('POST', `${base(anna)}/webhooks/${id}/enable`, {})).status, 200);
    assert.equal((await call('GET', `${base(anna)}/webhooks`)).body[0].disabled, false);
    assert.equal((await call('GET', `${base(anna)}/webhooks/${id}/logs`, undefined, bruno)).status, 403);
    assert.equal((await call('DELETE', `${base(anna)}/webhooks/${id}`)).status, 204);
    assert.deepEqual((await call('GET', `${base(anna)}/webhooks`)).body.map((w) => w.name), ['No secret']);
  });

  it('refuses webhook addresses outside the account page\'s rule, long ones and short secrets', async () => {
    const cases = [
      [{ name: 'Hook', url: 'not a url' }, 400],
      [{ name: 'Hook', url: 'ftp://example.org/x' }, 400],
      [{ name: 'Hook', url: 'https://Example.org' }, 400],
      [{ name: 'Hook', url: `https://example.org/${'a'.repeat(2030)}` }, 400],
      [{ name: 'Hook', url: `https://example.org/${'a/'.repeat(1000)}!` }, 400],
      [{ name: 'Hook', url: 'https://example.org', authToken: '12345' }, 400],
      [{ name: 'Ho', url: 'https://example.org' }, 400],
      [{ name: 'Hook', url: 'http://example.org/path/to hook.json' }, 200],
    ];
    for (const [body, status] of cases) assert.equal((await call('POST', `${base(bruno)}/webhooks`, body, bruno)).status, status, body.url);
  });

  it("checks the path's user: no token 401, another user 403, the raw token and an administrator's override taken", async () => {
    assert.equal((await call('GET', `${base(anna)}/webhooks`, undefined, null)).status, 401);
    const foreign = await call('GET', `${base(anna)}/webhooks`, undefined, bruno);
    assert.deepEqual([foreign.status, foreign.body.error.status], [403, 403]);
    assert.equal((await call('GET', `${base(anna)}/webhooks`, undefined, bruno, { 'x-qor-user-id-override': anna.sub })).status, 403);
    const acting = await call('GET', `${base(anna)}/webhooks`, undefined, admin, { 'x-qor-user-id-override': anna.sub });
    assert.deepEqual(acting.body.map((w) => w.name), ['No secret']);
    const bearer = await requestJson('GET', `${base(anna)}/api-token`, undefined, { Authorization: `Bearer ${anna.accessToken}` });
    assert.equal(bearer.status, 200);
  });

  it('joins and leaves organisation groups only; the refreshed tokens carry the group and open its player database', async () => {
    const groups = `${standIn.urls.backend}/users/me/groups`;
    for (const group of ['admin', 'unknown', 'orvl%2Fadmin']) {
      const refused = await call('PUT', `${groups}/${group}`);
      assert.deepEqual([refused.status, refused.body.error.status], [403, 403], group);
    }
    assert.equal((await call('PUT', `${groups}/orvl`, undefined, null)).status, 401);
    assert.deepEqual((await call('PUT', `${groups}/orvl`)).body, { groups: ['orvl'] });

    const pull = (token) => {
      const remote = new PouchDB(`${standIn.urls.couchDb}/playerdb-table_soccer-orvl`, {
        fetch: (url, options) => {
          options.headers.set('Authorization', `Bearer ${token}`);
          return PouchDB.fetch(url, options);
        },
      });
      return new PouchDB(`device-${Math.random()}`, { adapter: 'memory' }).replicate.from(remote);
    };
    const refreshed = await client.refresh(anna.user, anna.session.getRefreshToken().getToken());
    assert.deepEqual(refreshed.getIdToken().payload['cognito:groups'], ['orvl']);
    assert.equal((await pull(refreshed.getAccessToken().getJwtToken())).ok, true);

    assert.deepEqual((await call('DELETE', `${groups}/orvl`)).body, { groups: [] });
    const after = await client.refresh(anna.user, anna.session.getRefreshToken().getToken());
    assert.equal(after.getIdToken().payload['cognito:groups'], undefined);
    await assert.rejects(pull(after.getAccessToken().getJwtToken()), (error) => error.status === 403);
  });
});
