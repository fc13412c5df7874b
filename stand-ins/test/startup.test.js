import { execFile } from 'node:child_process';
import { describe, it } from 'node:test';
import { promisify } from 'node:util';
import assert from 'node:assert/strict';
import fs from 'node:fs/promises';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import { readConfig } from '../src/config.js';
import { startStandIns } from '../src/standIns.js';
import { startTestStandIn } from './helpers/standIn.js';
import { PoolClient } from './helpers/poolClient.js';
import { connectSync, connected } from './helpers/syncSocket.js';

describe('start-up', { timeout: 30_000 }, () => {
  it('fails with the port in use and closes the servers it had started', async () => {
    const blocker = net.createServer();
    await new Promise((resolve) => blocker.listen(0, '127.0.0.1', resolve));
    const dataDir = await fs.mkdtemp(path.join(os.tmpdir(), 'standins-test-'));
    try {
      const ports = ['POOL', 'COUCH', 'REGISTRATION', 'ANALYTICS', 'PRESENTATION'].map((name) => [`QOR_STANDINS_${name}_PORT`, '0']);
      const config = readConfig({
        ...Object.fromEntries(ports),
        QOR_STANDINS_API_PORT: String(blocker.address().port),
        QOR_STANDINS_DATA_DIR: dataDir,
        QOR_STANDINS_QUIET: '1',
      });
      await assert.rejects(startStandIns(config), { code: 'EADDRINUSE' });
    } finally {
      blocker.close();
      await fs.rm(dataDir, { recursive: true, force: true });
    }
  });
});

describe('stopping', { timeout: 30_000 }, () => {
  it('ends with clients still connected: a socket, an open request and a connection never used', async () => {
    const standIn = await startTestStandIn();
    const anna = await new PoolClient(standIn.urls).registeredUser('anna');
    const socket = await connected(connectSync(standIn.urls, { token: anna.accessToken }));
    const unused = net.connect(Number(new URL(standIn.urls.backend).port), '127.0.0.1');
    await new Promise((resolve) => unused.once('connect', resolve));
    // Headers sent, body still to come: a request the server counts as active.
    const pending = net.connect(Number(new URL(standIn.urls.couchDb).port), '127.0.0.1');
    await new Promise((resolve) => pending.once('connect', resolve));
    pending.write('PUT /somedb HTTP/1.1\r\nHost: x\r\nContent-Length: 100\r\n\r\n{');
    const ended = (client) => new Promise((resolve) => client.once('close', resolve));
    const closed = Promise.all([ended(unused), ended(pending)]);
    unused.on('error', () => {});
    pending.on('error', () => {});
    await standIn.stop();
    await closed;
    assert.equal(socket.connected, false);
    socket.close();
  });

  it('ends its process though a client left a long-polled changes feed before the first answer', async () => {
    const script = new URL('./fixtures/leftLongPoll.js', import.meta.url);
    // A feed left running kept the process alive for good: the test's time-out reports it.
    await promisify(execFile)(process.execPath, [script.pathname], { timeout: 25_000 });
  });
});
