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
import { analyticsApp } from './servers/analyticsApp.js';
import { HitLog } from './analytics/HitLog.js';
import { registrationApp } from './servers/registrationApp.js';
import { RegistrationStore } from './registrations/RegistrationStore.js';
import { PresentationStore } from './presentation/PresentationStore.js';
import { presentationSocket } from './presentation/presentationSocket.js';
import { presentationApp } from './servers/presentationApp.js';
import { attachSyncSocket } from './sync/syncSocket.js';
import { loadCloudService } from './cloudService.js';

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

  let socket = null;
  let apiUrl = '';
  const { sync, routers, localAdminRouters } = await loadCloudService(config, {
    users,
    verifier,
    announce: (userId, message, exceptSocketId) => socket?.announce(userId, message, exceptSocketId),
    baseUrl: () => `${apiUrl}${config.apiPath}`,
  });
  const registrations = new RegistrationStore(config.dataDir);
  await registrations.load();
  const presentation = new PresentationStore(config.dataDir);
  await presentation.load();
  const displays = presentationSocket({ maxBodyBytes: config.maxBodyBytes });
  const { origins, maxBodyBytes } = config;
  const namespace = `${config.apiPath}/sync`;

  const servers = [];
  // The sockets' own closing waits for their servers, so the servers' connections end alongside it.
  const closeAll = async () => {
    await Promise.all([socket?.close(), displays.close(), ...servers.map(close)]);
  };
  const start = async (server, port) => {
    servers.push(server);
    return urlOf(config.host, await listen(server, config.host, port));
  };
  try {
    const poolUrl = await start(http.createServer(poolApp({ pool, log, origins, maxBodyBytes })), config.poolPort);
    tokens.issuer = `${poolUrl}/${config.userPoolId}`;
    const apiServer = http.createServer(
      apiApp({ log, origins, apiPath: config.apiPath, maxBodyBytes, clockOffsetMs: config.clockOffsetMs, routers, localAdminRouters }),
    );
    socket = attachSyncSocket(apiServer, { namespace, service: sync, verifier, origins, maxBodyBytes, log });
    apiUrl = await start(apiServer, config.apiPort);
    const couch = await couchApp({ dataDir: config.dataDir, log, origins, verifier, playerDatabases: config.playerDatabases, maxBodyBytes });
    const couchUrl = await start(http.createServer(couch), config.couchPort);
    const registrationUrl = await start(http.createServer(registrationApp({ registrations, log, origins, maxBodyBytes })), config.registrationPort);
    const analyticsUrl = await start(http.createServer(analyticsApp({ hits: new HitLog(), log, origins })), config.analyticsPort);
    const presentationServer = http.createServer(presentationApp({ store: presentation, socket: displays, log, origins, maxBodyBytes }));
    displays.attach(presentationServer);
    const presentationUrl = await start(presentationServer, config.presentationPort);
    return {
      urls: {
        userPool: `${poolUrl}/`,
        userPoolId: config.userPoolId,
        clientId: config.clientId,
        issuer: tokens.issuer,
        jwks: `${tokens.issuer}/.well-known/jwks.json`,
        localAdmin: `${poolUrl}/local-admin`,
        backend: `${apiUrl}${config.apiPath}`,
        apiLocalAdmin: `${apiUrl}/local-admin`,
        syncSocket: `${apiUrl}${namespace}`,
        couchDb: couchUrl,
        couchLocalAdmin: `${couchUrl}/local-admin`,
        registrations: registrationUrl,
        registrationsLocalAdmin: `${registrationUrl}/local-admin`,
        analytics: analyticsUrl,
        analyticsLocalAdmin: `${analyticsUrl}/local-admin`,
        presentation: presentationUrl,
        presentationSocket: `${presentationUrl}/presentation`,
        presentationLocalAdmin: `${presentationUrl}/local-admin`,
      },
      stop: closeAll,
    };
  } catch (error) {
    await closeAll();
    throw error;
  }
}
