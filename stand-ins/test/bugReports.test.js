import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { requestJson, startTestStandIn } from './helpers/standIn.js';
import { PoolClient } from './helpers/poolClient.js';
import { uploadFile } from './helpers/uploads.js';

// An empty ZIP archive: only its end record.
const emptyZip = () => Buffer.concat([Buffer.from([0x50, 0x4b, 0x05, 0x06]), Buffer.alloc(18)]);

describe('error reports', { timeout: 60_000 }, () => {
  let standIn;
  let anna;
  const fields = {
    description: 'The draw button does nothing.',
    email: 'anna@example.org',
    language: 'en',
    sport: 'table_soccer',
    appVersion: '3.0.0+9',
    tournamentId: 'qor:abcdefghijklm',
    environment: JSON.stringify({ appName: 'Brackora 3', appVersion: '3.0.0+9' }),
  };
  const send = (upload, user = anna) =>
    uploadFile(`${standIn.urls.backend}/bug-reports`, { name: 'report.zip', type: 'application/zip', bytes: emptyZip(), fields, ...upload, headers: user ? { Authorization: user.accessToken } : {} });
  const received = async () => (await requestJson('GET', `${standIn.urls.apiLocalAdmin}/bug-reports`)).body;

  before(async () => {
    standIn = await startTestStandIn();
    anna = await new PoolClient(standIn.urls).registeredUser('anna');
  });
  after(() => standIn.stop());

  it('stores a report with its fields and archive and answers its id and ticket number', async () => {
    const reply = await send({});
    assert.equal(reply.status, 200);
    assert.match(reply.body.reportId, /^[0-9a-f]{24}$/);
    assert.equal(reply.body.ticketNumber, 'QOR-1001');
    const { environment, ...texts } = fields;
    const [report] = await received();
    assert.deepEqual({ ...report, receivedAt: undefined }, { reportId: reply.body.reportId, ticketNumber: 'QOR-1001', userId: anna.sub, receivedAt: undefined, archiveBytes: 22, ...texts, environment });
    const archive = await fetch(`${standIn.urls.apiLocalAdmin}/bug-reports/${reply.body.reportId}/report.zip`, { signal: AbortSignal.timeout(10_000) });
    assert.deepEqual(Buffer.from(await archive.arrayBuffer()), emptyZip());

    const withoutTournament = await send({ fields: { ...fields, tournamentId: undefined } });
    assert.equal(withoutTournament.body.ticketNumber, 'QOR-1002');
    assert.equal((await received())[1].tournamentId, undefined);
  });

  it('refuses a missing token, broken fields and archives, and files over 55 MiB', async () => {
    const before = (await received()).length;
    const cases = [
      ['no token', {}, null, 401],
      ['no description', { fields: { ...fields, description: ' ' } }, anna, 400],
      ['environment not JSON', { fields: { ...fields, environment: '{' } }, anna, 400],
      ['environment a list', { fields: { ...fields, environment: '[]' } }, anna, 400],
      ['a sport name', { fields: { ...fields, sport: 'Table Soccer' } }, anna, 400],
      ['an eighth field', { fields: { ...fields, extra: 'x' } }, anna, 400],
      ['another file name', { name: 'logs.zip' }, anna, 400],
      ['not a ZIP', { bytes: Buffer.from('hello') }, anna, 400],
      ['another part', { field: 'archive' }, anna, 400],
      ['too large', { bytes: Buffer.concat([emptyZip(), Buffer.alloc(55 * 1024 * 1024)]) }, anna, 413],
    ];
    for (const [what, upload, user, status] of cases) {
      const reply = await send(upload, user);
      assert.deepEqual([reply.status, reply.body.error.status], [status, status], what);
    }
    assert.equal((await received()).length, before);
  });

  it('keeps the received reports from web pages', async () => {
    assert.equal((await requestJson('GET', `${standIn.urls.apiLocalAdmin}/bug-reports`, undefined, { Origin: 'http://localhost:4200' })).status, 403);
  });
});
