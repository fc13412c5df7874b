import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { requestJson, startTestStandIn } from './helpers/standIn.js';
import { PoolClient } from './helpers/poolClient.js';
import { jpeg, png, svg, uploadFile, webp } from './helpers/uploads.js';

const SPORT = 'table_soccer';

describe('result pages', { timeout: 60_000 }, () => {
  let standIn;
  let anna;
  let bruno;
  let admin;
  const pageUrl = (user) => `${standIn.urls.backend}/${SPORT}/user/${user.sub}/result/page`;
  const imageUrl = (user, theme) => `${pageUrl(user)}/theme/${theme}/image`;
  const asUser = (user, headers = {}) => ({ Authorization: `Bearer ${user.accessToken}`, ...headers });
  const exists = async (slug) => (await requestJson('GET', `${standIn.urls.backend}/${SPORT}/result/page/${encodeURIComponent(slug)}/exists`)).body;

  before(async () => {
    standIn = await startTestStandIn();
    const client = new PoolClient(standIn.urls);
    anna = await client.registeredUser('anna');
    bruno = await client.registeredUser('bruno');
    admin = await client.registeredUser('root', { groups: ['admin'] });
  });
  after(() => standIn.stop());

  it('has no page at first: 404 in the status and in the body', async () => {
    const reply = await requestJson('GET', pageUrl(anna), undefined, asUser(anna));
    assert.equal(reply.status, 404);
    assert.equal(reply.body.error.status, 404);
    assert.deepEqual(await exists('anna_cup'), { exists: false });
  });

  it('creates a page under a free slug, reads and renames it', async () => {
    const created = await requestJson('POST', pageUrl(anna), { slug: 'anna_cup', name: ' Anna Cup ' }, asUser(anna));
    assert.equal(created.status, 200);
    assert.deepEqual(
      [created.body.slug, created.body.name, created.body.userId, created.body.themes],
      ['anna_cup', 'Anna Cup', anna.sub, {}],
    );
    assert.match(created.body._id, /^[0-9a-f]{24}$/);
    assert.deepEqual(await exists('anna_cup'), { exists: true });

    const read = await requestJson('GET', pageUrl(anna), undefined, { Authorization: anna.accessToken });
    assert.deepEqual(read.body, created.body);
    const renamed = await requestJson('PUT', pageUrl(anna), { name: 'Spring Cup' }, asUser(anna));
    assert.equal(renamed.body.name, 'Spring Cup');
    assert.equal(renamed.body.slug, 'anna_cup');
  });

  it('refuses a taken slug, a second page, bad slugs and names', async () => {
    const cases = [
      [bruno, { slug: 'anna_cup', name: 'B' }, 409],
      [anna, { slug: 'second', name: 'Again' }, 409],
      [bruno, { slug: 'ab', name: 'Short' }, 400],
      [bruno, { slug: 'Mein Café', name: 'Raw' }, 400],
      [bruno, { slug: '...', name: 'Dots' }, 400],
      [bruno, { slug: 'bruno', name: '   ' }, 400],
      [bruno, { slug: 'bruno' }, 400],
    ];
    for (const [user, body, status] of cases) {
      const reply = await requestJson('POST', pageUrl(user), body, asUser(user));
      assert.equal(reply.status, status, JSON.stringify(body));
      assert.equal(reply.body.error.status, status);
    }
    assert.equal((await requestJson('GET', `${standIn.urls.backend}/${SPORT}/result/page/a%20b/exists`)).status, 400);
    assert.equal((await requestJson('GET', pageUrl(bruno), undefined, asUser(bruno))).status, 404);
  });

  it("answers 401 without a token and 403 for another user's path, unless an administrator acts for that user", async () => {
    assert.equal((await requestJson('GET', pageUrl(anna))).status, 401);
    assert.equal((await requestJson('GET', pageUrl(anna), undefined, asUser(bruno))).status, 403);
    assert.equal((await requestJson('PUT', pageUrl(anna), { name: 'Taken over' }, asUser(bruno))).status, 403);
    assert.equal((await uploadFile(imageUrl(anna, 'dark'), { bytes: png(), headers: asUser(bruno) })).status, 403);
    assert.equal((await requestJson('GET', pageUrl(anna), undefined, asUser(bruno, { 'x-qor-user-id-override': anna.sub }))).status, 403);
    const acting = await requestJson('GET', pageUrl(anna), undefined, asUser(admin, { 'x-qor-user-id-override': anna.sub }));
    assert.deepEqual([acting.status, acting.body.slug], [200, 'anna_cup']);
  });

  it('sets header images recognised by their content and serves them for <img> with nosniff', async () => {
    for (const [bytes, type, name] of [[png(), 'image/png', 'a.txt'], [jpeg(), 'image/jpeg', 'a.jpg'], [webp(), 'image/webp', 'a.webp'], [svg(), 'image/svg+xml', 'a.svg']]) {
      const reply = await uploadFile(imageUrl(anna, 'dark'), { bytes, name, type: 'application/octet-stream', headers: asUser(anna) });
      assert.equal(reply.status, 200, type);
      const image = await fetch(reply.body.themes.dark.headerImage, { signal: AbortSignal.timeout(10_000) });
      assert.equal(image.status, 200);
      assert.equal(image.headers.get('content-type'), type);
      assert.equal(image.headers.get('x-content-type-options'), 'nosniff');
      assert.match(image.headers.get('content-security-policy'), /sandbox/);
      assert.deepEqual(Buffer.from(await image.arrayBuffer()), bytes);
    }
    const light = await uploadFile(imageUrl(anna, 'light'), { bytes: png(), headers: asUser(anna) });
    assert.deepEqual(Object.keys(light.body.themes).sort(), ['dark', 'light']);
    assert.match(light.body.themes.light.headerImage, /\/v1\/result-page-images\/[0-9a-f]{32}$/);
  });

  it('refuses files that are no image, too large, in another part or for a user without a page', async () => {
    const before = (await requestJson('GET', pageUrl(anna), undefined, asUser(anna))).body;
    const big = Buffer.concat([png(), Buffer.alloc(5 * 1024 * 1024)]);
    const cases = [
      ['text named .png', anna, { bytes: Buffer.from('hello'), name: 'logo.png' }, 400],
      ['html', anna, { bytes: Buffer.from('<html><script>alert(1)</script></html>'), name: 'logo.svg', type: 'image/svg+xml' }, 400],
      ['over 5 MiB', anna, { bytes: big }, 400],
      ['other part', anna, { bytes: png(), field: 'image' }, 400],
      ['no page', bruno, { bytes: png() }, 404],
    ];
    for (const [what, user, upload, status] of cases) {
      assert.equal((await uploadFile(imageUrl(user, 'dark'), { ...upload, headers: asUser(user) })).status, status, what);
    }
    const json = await requestJson('POST', imageUrl(anna, 'dark'), { file: 'x' }, asUser(anna));
    assert.equal(json.status, 415);
    assert.deepEqual((await requestJson('GET', pageUrl(anna), undefined, asUser(anna))).body, before);
  });

  it('removes a header image, whose address then answers 404, and keeps the page over a restart', async () => {
    const before = (await requestJson('GET', pageUrl(anna), undefined, asUser(anna))).body;
    const address = before.themes.dark.headerImage;
    const reply = await requestJson('DELETE', imageUrl(anna, 'dark'), undefined, asUser(anna));
    assert.equal(reply.status, 200);
    assert.deepEqual(Object.keys(reply.body.themes), ['light']);
    assert.equal((await fetch(address, { signal: AbortSignal.timeout(10_000) })).status, 404);

    await standIn.restart();
    const after = await requestJson('GET', pageUrl(anna), undefined, asUser(anna));
    assert.equal(after.body.name, 'Spring Cup');
    const light = await fetch(after.body.themes.light.headerImage, { signal: AbortSignal.timeout(10_000) });
    assert.deepEqual(Buffer.from(await light.arrayBuffer()), png());
  });
});
