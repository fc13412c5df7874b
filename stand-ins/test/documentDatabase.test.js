import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import PouchDB from 'pouchdb';
import memoryAdapter from 'pouchdb-adapter-memory';
import { requestJson, startTestStandIn } from './helpers/standIn.js';
import { PoolClient } from './helpers/poolClient.js';
import { userDbName } from '../src/couch/userDbName.js';

PouchDB.plugin(memoryAdapter);
let localCount = 0;
const localDb = () => new PouchDB(`device-${(localCount += 1)}`, { adapter: 'memory' });

// A remote database as the app opens it: bearer token, optional override, and the cache-bypass parameter.
function remoteDb(url, token, override) {
  return new PouchDB(url, {
    skip_setup: false,
    fetch: (target, options) => {
      const address = new URL(target);
      address.searchParams.set('ngsw-bypass', 'true');
      if (token) options.headers.set('Authorization', `Bearer ${token}`);
      if (override) options.headers.set('x-qor-user-id-override', override);
      return PouchDB.fetch(address.toString(), { ...options, signal: AbortSignal.timeout(10_000) });
    },
  });
}

describe('document databases', { timeout: 60_000 }, () => {
  let standIn;
  let anna;
  let bruno;
  let member;
  let admin;
  const userDbUrl = (user) => `${standIn.urls.couchDb}/${userDbName(user.sub)}`;

  before(async () => {
    standIn = await startTestStandIn();
    const client = new PoolClient(standIn.urls);
    anna = await client.registeredUser('anna');
    bruno = await client.registeredUser('bruno');
    member = await client.registeredUser('mia', { groups: ['orvl'] });
    admin = await client.registeredUser('root', { groups: ['admin'] });
  });
  after(() => standIn.stop());

  it('names user databases by the hexadecimal code units of the id', () => {
    assert.equal(userDbName('ab'), 'userdb-6162');
    assert.equal(userDbName('a-1'), 'userdb-612d31');
  });

  it("replicates a user's database both ways between two devices", async () => {
    const laptop = localDb();
    const tablet = localDb();
    await laptop.put({ _id: 'qor-user-settings', type: 'user-settings', theme: 'dark' });
    await laptop.sync(remoteDb(userDbUrl(anna), anna.accessToken));
    await tablet.sync(remoteDb(userDbUrl(anna), anna.accessToken));
    assert.equal((await tablet.get('qor-user-settings')).theme, 'dark');

    await tablet.put({ _id: 'player-AB12', type: 'player', firstName: 'Ada' });
    await tablet.sync(remoteDb(userDbUrl(anna), anna.accessToken));
    await laptop.sync(remoteDb(userDbUrl(anna), anna.accessToken));
    assert.equal((await laptop.get('player-AB12')).firstName, 'Ada');
  });

  it('refuses user databases without a token, to other users and to overrides of non-administrators', async () => {
    const cases = [
      [userDbUrl(anna), null, undefined, 401],
      [userDbUrl(anna), 'not-a-token', undefined, 401],
      [userDbUrl(anna), bruno.accessToken, undefined, 403],
      [userDbUrl(anna), bruno.accessToken, anna.sub, 403],
    ];
    for (const [url, token, override, status] of cases) {
      const device = localDb();
      await device.put({ _id: 'x' });
      await assert.rejects(device.replicate.to(remoteDb(url, token, override)), (error) => error.status === status, `${token} ${override}`);
      await assert.rejects(device.replicate.from(remoteDb(url, token, override)), (error) => error.status === status);
    }
  });

  it("lets an administrator replicate the database of the user acted for", async () => {
    const device = localDb();
    await device.replicate.from(remoteDb(userDbUrl(anna), admin.accessToken, anna.sub));
    assert.equal((await device.get('qor-user-settings')).theme, 'dark');
  });

  it('lets members of the organisation pull its player database, read-only', async () => {
    const url = `${standIn.urls.couchDb}/playerdb-table_soccer-orvl`;
    const device = localDb();
    const result = await device.replicate.from(remoteDb(url, member.accessToken));
    assert.equal(result.ok, true);
    const { rows } = await device.allDocs({ include_docs: true });
    assert.deepEqual(rows.map((r) => [r.doc.lastName, r.doc.source, r.doc.type]), [
      ['Lindqvist', 'playerdb-table_soccer-orvl', 'player'],
      ['Berger', 'playerdb-table_soccer-orvl', 'player'],
      ['Santos', 'playerdb-table_soccer-orvl', 'player'],
    ]);

    await device.put({ _id: 'intruder', type: 'player' });
    await assert.rejects(device.replicate.to(remoteDb(url, member.accessToken)), (error) => error.status === 403);
    const again = localDb();
    await again.replicate.from(remoteDb(url, member.accessToken));
    assert.equal((await again.allDocs()).rows.length, 3);

    for (const user of [anna, member]) {
      const other = user === anna ? url : `${standIn.urls.couchDb}/playerdb-table_soccer-wefo`;
      await assert.rejects(localDb().replicate.from(remoteDb(other, user.accessToken)), (error) => error.status === 403);
    }
  });

  it('writes federation records through the local-only helper, which members then replicate', async () => {
    const url = `${standIn.urls.couchDb}/playerdb-table_soccer-orvl`;
    const write = (body, headers) => requestJson('PUT', `${standIn.urls.couchLocalAdmin}/player-databases/playerdb-table_soccer-orvl/records`, body, headers);
    const device = localDb();
    await device.replicate.from(remoteDb(url, member.accessToken));
    assert.deepEqual((await device.allDocs()).rows.map((r) => r.id), ['1001', '1002', '1003']);

    const renamed = { _id: '1002', firstName: 'Jonas', lastName: 'Berger-Huber', categories: ['men'], type: 'player', source: 'playerdb-table_soccer-orvl' };
    const added = { _id: '42', firstName: 'Ida', lastName: 'Nyberg', categories: ['women'], type: 'player', source: 'playerdb-table_soccer-orvl' };
    const reply = await write([renamed, added]);
    assert.deepEqual([reply.status, reply.body], [200, { written: 2, added: 1, replaced: 1 }]);

    await device.replicate.from(remoteDb(url, member.accessToken));
    assert.equal((await device.get('1002')).lastName, 'Berger-Huber');
    assert.equal((await device.get('42')).firstName, 'Ida');
    assert.equal((await device.get('1001')).lastName, 'Lindqvist');
  });

  it('refuses helper requests from web pages, for unknown databases and with bad records, writing nothing', async () => {
    const path = (name) => `${standIn.urls.couchLocalAdmin}/player-databases/${name}/records`;
    const good = { _id: '77', lastName: 'Good' };
    const cases = [
      ['from a web page', path('playerdb-table_soccer-orvl'), [good], { Origin: 'http://localhost:4200' }, 403],
      ['unknown database', path('playerdb-table_soccer-none'), [good], {}, 404],
      ['a user database', path(userDbName(anna.sub)), [good], {}, 404],
      ['not a list', path('playerdb-table_soccer-orvl'), good, {}, 400],
      ['empty list', path('playerdb-table_soccer-orvl'), [], {}, 400],
      ['no id', path('playerdb-table_soccer-orvl'), [good, { lastName: 'X' }], {}, 400],
      ['design document', path('playerdb-table_soccer-orvl'), [good, { _id: '_design/x' }], {}, 400],
      ['revision given', path('playerdb-table_soccer-orvl'), [good, { _id: '78', _rev: '1-abc' }], {}, 400],
      ['repeated id', path('playerdb-table_soccer-orvl'), [good, good], {}, 400],
      ['not JSON', path('playerdb-table_soccer-orvl'), '[{', {}, 400],
    ];
    for (const [what, url, body, headers, status] of cases) {
      const reply = await requestJson('PUT', url, body, headers);
      assert.equal(reply.status, status, what);
      assert.equal(typeof reply.body.message, 'string', what);
    }
    const device = localDb();
    await device.replicate.from(remoteDb(`${standIn.urls.couchDb}/playerdb-table_soccer-orvl`, member.accessToken));
    await assert.rejects(device.get('77'), (error) => error.status === 404);
  });

  it('offers no server-wide endpoints and never deletes a database', async () => {
    const request = (method, path) =>
      fetch(`${standIn.urls.couchDb}${path}`, { method, headers: { Authorization: `Bearer ${anna.accessToken}` }, signal: AbortSignal.timeout(10_000) });
    const cases = [
      ['GET', '/_all_dbs', 403],
      ['GET', '/_session', 403],
      ['POST', '/_replicate', 403],
      ['DELETE', `/${userDbName(anna.sub)}`, 403],
      ['GET', `/${userDbName(anna.sub)}/_design/x/_view/y`, 403],
      ['GET', `/${userDbName(anna.sub)}/%5Fdesign/x`, 403],
      ['GET', '/userdb-someone-else', 403],
      ['GET', '/%E0%A4%A', 400],
    ];
    for (const [method, path, status] of cases) {
      assert.equal((await request(method, path)).status, status, `${method} ${path}`);
    }
    assert.equal((await request('GET', `/${userDbName(anna.sub)}`)).status, 200);
  });
});
