import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { requestJson, startTestStandIn } from './helpers/standIn.js';
import { PoolClient } from './helpers/poolClient.js';

describe('messages to entries', { timeout: 60_000 }, () => {
  let standIn;
  let anna;
  let bruno;
  const send = (path, body, user = anna) =>
    requestJson('POST', `${standIn.urls.backend}/tournaments/${path}/message`, body, user ? { Authorization: `Bearer ${user.accessToken}` } : {});
  const stored = async () => (await requestJson('GET', `${standIn.urls.apiLocalAdmin}/messages`)).body;
  const toEntry = { slug: 'anna_cup', tournamentId: 'qor:T1', stageId: 'qor:S1', entryIds: ['p-1', 'p-2'], title: 'Next round', message: 'Please come to table 4.' };
  const toAll = { slug: 'anna_cup', title: 'Announcement', message: 'Lunch is served now.', tournamentId: 'qor:T1', stageId: '' };

  before(async () => {
    standIn = await startTestStandIn();
    const client = new PoolClient(standIn.urls);
    anna = await client.registeredUser('anna');
    bruno = await client.registeredUser('bruno');
    for (const [user, slug] of [[anna, 'anna_cup'], [bruno, 'bruno_cup']]) {
      const page = await requestJson('POST', `${standIn.urls.backend}/table_soccer/user/${user.sub}/result/page`, { slug, name: slug }, { Authorization: user.accessToken });
      assert.equal(page.status, 200);
    }
  });
  after(() => standIn.stop());

  it('keeps a message to an entry and one to all, with the sender, the id taken percent-decoded', async () => {
    assert.equal((await send('qor:T1', toEntry)).status, 200);
    assert.equal((await send('qor%3AT1', toAll)).status, 200);
    const messages = await stored();
    assert.deepEqual(messages.map((m) => [m.userId, m.body]), [[anna.sub, toEntry], [anna.sub, toAll]]);
    const onlyT2 = await requestJson('GET', `${standIn.urls.apiLocalAdmin}/messages?tournamentId=qor:T2`);
    assert.deepEqual(onlyT2.body, []);
  });

  it('checks the lengths without surrounding blanks: 3 to 50 and 10 to 200', async () => {
    const cases = [
      [{ title: 'ab' }, 400],
      [{ title: 'abc' }, 200],
      [{ title: 'x'.repeat(50) }, 200],
      [{ title: 'x'.repeat(51) }, 400],
      [{ title: '      ' }, 400],
      [{ message: 'x'.repeat(9) }, 400],
      [{ message: 'x'.repeat(10) }, 200],
      [{ message: 'x'.repeat(200) }, 200],
      [{ message: 'x'.repeat(201) }, 400],
      [{ message: `  ${'x'.repeat(9)}      ` }, 400],
    ];
    for (const [change, status] of cases) assert.equal((await send('qor:T1', { ...toEntry, ...change })).status, status, JSON.stringify(change));
  });

  it('refuses a missing token, bodies outside the rules and a slug that is not the caller\'s page, storing nothing', async () => {
    const before = (await stored()).length;
    const cases = [
      ['no token', 'qor:T1', toEntry, null, 401],
      ['another tournament', 'qor:T2', toEntry, anna, 400],
      ['no slug', 'qor:T1', { ...toEntry, slug: undefined }, anna, 400],
      ['no stage', 'qor:T1', { ...toAll, stageId: undefined }, anna, 400],
      ['entry without stage', 'qor:T1', { ...toEntry, stageId: '' }, anna, 400],
      ['empty recipients', 'qor:T1', { ...toEntry, entryIds: [] }, anna, 400],
      ['recipient not a text', 'qor:T1', { ...toEntry, entryIds: [7] }, anna, 400],
      ['not an object', 'qor:T1', [toEntry], anna, 400],
      ["another user's slug", 'qor:T1', { ...toEntry, slug: 'bruno_cup' }, anna, 403],
      ['no page under that slug', 'qor:T1', { ...toEntry, slug: 'nobody' }, anna, 403],
    ];
    for (const [what, path, body, user, status] of cases) {
      const reply = await send(path, body, user);
      assert.equal(reply.status, status, what);
      assert.equal(reply.body.error.status, status, what);
    }
    assert.equal((await stored()).length, before);
  });

  it('keeps the message list from web pages', async () => {
    assert.equal((await requestJson('GET', `${standIn.urls.apiLocalAdmin}/messages`, undefined, { Origin: 'http://localhost:4200' })).status, 403);
  });
});
