import { after, before, beforeEach, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import vm from 'node:vm';
import { requestJson, startTestStandIn } from './helpers/standIn.js';
import { until } from './helpers/syncSocket.js';

describe('analytics receiver', { timeout: 30_000 }, () => {
  let standIn;
  const hits = async () => (await requestJson('GET', `${standIn.urls.analyticsLocalAdmin}/hits`)).body;

  before(async () => {
    standIn = await startTestStandIn();
  });
  after(() => standIn.stop());
  beforeEach(() => requestJson('DELETE', `${standIn.urls.analyticsLocalAdmin}/hits`));

  it('records a hit, answers 204 without a cookie and lists it', async () => {
    const response = await fetch(`${standIn.urls.analytics}/mtm.html?idsite=5&rec=1&url=http%3A%2F%2Fapp%2F%3AtournamentId&action_name=List`, {
      headers: { Origin: 'http://localhost:4200' },
      signal: AbortSignal.timeout(10_000),
    });
    assert.equal(response.status, 204);
    assert.equal(response.headers.get('set-cookie'), null);
    const [hit] = await hits();
    assert.deepEqual(hit.query, { idsite: '5', rec: '1', url: 'http://app/:tournamentId', action_name: 'List' });
    assert.equal(hit.withCookie, false);
    assert.deepEqual((await requestJson('DELETE', `${standIn.urls.analyticsLocalAdmin}/hits`)).body, { removed: 1 });
    assert.deepEqual(await hits(), []);
  });

  it('serves a tag script that takes over the queue and sends page views and events without credentials', async () => {
    const script = await fetch(`${standIn.urls.analytics}/mtm.js`, { signal: AbortSignal.timeout(10_000) });
    assert.match(script.headers.get('content-type'), /^text\/javascript/);
    assert.equal(script.headers.get('set-cookie'), null);
    const sent = [];
    const page = {
      URLSearchParams,
      location: { href: 'http://127.0.0.1:4200/qor:abc' },
      document: { title: 'Brackora 3', cookie: '' },
      fetch: (url, options) => {
        sent.push(options);
        return fetch(url, { ...options, signal: AbortSignal.timeout(10_000) });
      },
      _paq: [['disableCookies'], ['disableAlwaysUseSendBeacon'], ['enableLinkTracking'], ['setSiteId', '5'], ['setTrackerUrl', `${standIn.urls.analytics}/mtm.html`]],
    };
    page.window = page;
    vm.runInNewContext(await script.text(), page);
    const queue = page._paq;
    for (const [id, value] of [[1, 'html'], [2, 'en'], [3, 'table_soccer'], [4, '3.0.0']]) queue.push(['setCustomDimension', id, value]);
    queue.push(['setCustomUrl', 'http://127.0.0.1:4200/:tournamentId'], ['setDocumentTitle', 'Tournament'], ['trackPageView']);
    queue.push(['trackEvent', 'Action', 'CreateNewTournamentAction'], ['noSuchCommand']);

    await until(() => sent.length === 2, 'two tracking requests');
    const recorded = await hits();
    const dimensions = { dimension1: 'html', dimension2: 'en', dimension3: 'table_soccer', dimension4: '3.0.0' };
    const url = 'http://127.0.0.1:4200/:tournamentId';
    assert.deepEqual(recorded.map((hit) => hit.query), [
      { idsite: '5', rec: '1', url, ...dimensions, action_name: 'Tournament' },
      { idsite: '5', rec: '1', url, ...dimensions, e_c: 'Action', e_a: 'CreateNewTournamentAction' },
    ]);
    assert.ok(sent.every((options) => options.credentials === 'omit'));
    assert.equal(page.document.cookie, '');
    assert.equal(queue.length, 0);
  });

  it('keeps the hit list from web pages', async () => {
    const reply = await requestJson('GET', `${standIn.urls.analyticsLocalAdmin}/hits`, undefined, { Origin: 'http://localhost:4200' });
    assert.equal(reply.status, 403);
  });
});
