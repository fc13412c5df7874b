import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { requestJson, startTestStandIn } from './helpers/standIn.js';

describe('club registration service', { timeout: 30_000 }, () => {
  let standIn;
  const checkedIn = (id, query = '', headers = {}) => requestJson('GET', `${standIn.urls.registrations}/tournaments/${id}/teams/checked-in${query}`, undefined, headers);
  const script = (id, body, headers = { 'Content-Type': 'application/json' }) =>
    requestJson('PUT', `${standIn.urls.registrationsLocalAdmin}/registrations/${encodeURIComponent(id)}`, body, headers);

  before(async () => {
    standIn = await startTestStandIn();
  });
  after(() => standIn.stop());

  it('answers a sample of eight teams, three with external players, without identity and with CORS', async () => {
    const reply = await checkedIn('qor:anyTournament0', '?debug=true', { Origin: 'http://127.0.0.1:4200' });
    assert.equal(reply.status, 200);
    assert.equal(reply.headers.get('access-control-allow-origin'), 'http://127.0.0.1:4200');
    assert.equal(reply.body.length, 8);
    assert.equal(reply.body.filter((p) => p.hasExternalPlayers === true).length, 3);
    for (const participant of reply.body) {
      assert.equal(participant.type, 'team');
      assert.equal(typeof participant._id, 'string');
      assert.equal(typeof participant.name, 'string');
    }
  });

  it('answers the reply scripted for a tournament exactly as sent, also over a restart and malformed', async () => {
    const scripted = [
      { _id: 'reg-player-7', type: 'player', name: 'Berger, Jonas', hasExternalPlayers: true },
      { _id: 'reg-team-9', type: 'team', name: 'Tischkicker Nord' },
    ];
    assert.equal((await script('qor:scripted0001', scripted)).status, 200);
    assert.deepEqual((await checkedIn('qor:scripted0001')).body, scripted);
    assert.deepEqual((await checkedIn('qor%3Ascripted0001', '?debug=true')).body, scripted, 'the id percent-encoded');
    assert.equal((await checkedIn('qor:other')).body.length, 8);

    await script('qor:broken', '{"_id": ', { 'Content-Type': 'application/json' });
    await script('qor:text', 'not a list', { 'Content-Type': 'text/plain' });
    await standIn.restart();
    assert.deepEqual((await checkedIn('qor:scripted0001')).body, scripted);
    const broken = await fetch(`${standIn.urls.registrations}/tournaments/qor:broken/teams/checked-in`, { signal: AbortSignal.timeout(10_000) });
    assert.deepEqual([broken.status, broken.headers.get('content-type'), await broken.text()], [200, 'application/json', '{"_id": ']);
    assert.equal((await checkedIn('qor:text')).body, 'not a list');

    assert.deepEqual((await requestJson('DELETE', `${standIn.urls.registrationsLocalAdmin}/registrations/qor:scripted0001`)).body, { removed: true });
    assert.equal((await checkedIn('qor:scripted0001')).body.length, 8);
  });

  it('keeps the scripting from web pages', async () => {
    assert.equal((await script('qor:web', [], { 'Content-Type': 'application/json', Origin: 'http://localhost:4200' })).status, 403);
    assert.equal((await checkedIn('qor:web')).body.length, 8);
  });
});
