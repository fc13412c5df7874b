// Starts every stand-in in this process and stops them together.
import fs from 'node:fs/promises';
import http from 'node:http';
import { createLog } from './log.js';
import { close, listen, urlOf } from './http/listen.js';
import { UserStore } from './identity/UserStore.js';
import { TokenIssuer } from './identity/TokenIssuer.js';
import { ConfirmationCodes } from './identity/ConfirmationCodes.js';
import { IdentityVerifier } from './identity/IdentityVerifier.js';
import { UserPool } from './identity/UserPool.js';
import { poolApp } from './servers/poolApp.js';
import { apiApp } from './servers/apiApp.js';
import { couchApp } from './servers/couchApp.js';
import { TournamentStore } from './sync/TournamentStore.js';
import { SyncService } from './sync/SyncService.js';
import { syncRouter } from './sync/syncRouter.js';
import { attachSyncSocket } from './sync/syncSocket.js';

// Codes reach the user the way a pool's e-mail would: as a message on the console.
function consoleDelivery(quiet) {
  return (username, purpose, code) => {
    if (!quiet) process.stdout.write(`[user-pool] ${purpose} code for ${username}: ${code}\n`);
  };
}

export async function startStandIns(config) {
  const log = createLog(config.quiet);
  await fs.mkdir(config.dataDir, { recursive: true, mode: 0o700 });

  const users = new UserStore(config.dataDir);
  await users.load();
  const tokens = new TokenIssuer(config.clientId, config.tokenSeconds);
  await tokens.load(config.dataDir);
  const verifier = new IdentityVerifier(tokens, users, config.adminGroup);
  const pool = new UserPool({
    poolId: config.userPoolId,
    clientId: config.clientId,
    users,
    codes: new ConfirmationCodes(config.codeSeconds, consoleDelivery(config.quiet)),
    tokens,
    verifier,
    refreshTokenSeconds: config.refreshTokenSeconds,
  });

  const tournaments = new TournamentStore(config.dataDir);
  await tournaments.load();
  let socket = null;
  const sync = new SyncService(tournaments, (userId, message, exceptSocketId) => socket?.announce(userId, message, exceptSocketId));
  const { origins, maxBodyBytes } = config;
  const namespace = `${config.apiPath}/sync`;

  const servers = [];
  const closeAll = async () => {
    await socket?.close();
    await Promise.all(servers.map(close));
  };
  const start = async (server, port) => {
    servers.push(server);
    return urlOf(config.host, await listen(server, config.host, port));
  };
  try {
    const poolUrl = await start(http.createServer(poolApp({ pool, log, origins, maxBodyBytes })), config.poolPort);
    tokens.issuer = `${poolUrl}/${config.userPoolId}`;
    const routers = [syncRouter({ service: sync, verifier, maxBodyBytes })];
    const apiServer = http.createServer(apiApp({ log, origins, apiPath: config.apiPath, maxBodyBytes, routers }));
    socket = attachSyncSocket(apiServer, { namespace, service: sync, verifier, origins, maxBodyBytes, log });
    const apiUrl = await start(apiServer, config.apiPort);
    const couch = await couchApp({ dataDir: config.dataDir, log, origins, verifier, playerDatabases: config.playerDatabases, maxBodyBytes });
    const couchUrl = await start(http.createServer(couch), config.couchPort);
    return {
      urls: {
        userPool: `${poolUrl}/`,
        userPoolId: config.userPoolId,
        clientId: config.clientId,
        issuer: tokens.issuer,
        jwks: `${tokens.issuer}/.well-known/jwks.json`,
        localAdmin: `${poolUrl}/local-admin`,
        backend: `${apiUrl}${config.apiPath}`,
        syncSocket: `${apiUrl}${namespace}`,
        couchDb: couchUrl,
      },
      stop: closeAll,
    };
  } catch (error) {
    await closeAll();
    throw error;
  }
}
