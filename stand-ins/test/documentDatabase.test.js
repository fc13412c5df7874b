import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import PouchDB from 'pouchdb';
import memoryAdapter from 'pouchdb-adapter-memory';
import { startTestStandIn } from './helpers/standIn.js';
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
