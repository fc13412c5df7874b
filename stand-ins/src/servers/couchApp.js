// The document-database server: CouchDB's replication protocol over databases stored in the data folder,
// behind the access rules, and local-only helpers that write federation records. Views and other server-side code
// are left out.
import fs from 'node:fs/promises';
import path from 'node:path';
import express from 'express';
import PouchDB from 'pouchdb';
import expressPouchDB from 'express-pouchdb';
import { cors } from '../http/cors.js';
import { requestLog } from '../http/requestLog.js';
import { couchAccess } from '../couch/couchAccess.js';
import { seedPlayerDatabases } from '../couch/playerSeed.js';
import { couchLocalAdminRouter } from '../couch/localAdminRouter.js';
import { endLiveChangesWithTheirRequest, liveChangesScope } from '../couch/liveChanges.js';
import { jsonErrorHandler } from '../http/errorHandler.js';

const LEFT_OUT = ['routes/views', 'routes/temp-views', 'routes/view-cleanup', 'routes/compact', 'routes/all-dbs'];

export async function couchApp({ dataDir, log, origins, verifier, playerDatabases, maxBodyBytes }) {
  const folder = path.join(dataDir, 'couch');
  await fs.mkdir(folder, { recursive: true, mode: 0o700 });
  const ServerPouch = PouchDB.defaults({ prefix: `${folder}${path.sep}` });
  endLiveChangesWithTheirRequest(ServerPouch);
  const couch = expressPouchDB(ServerPouch, { mode: 'minimumForPouchDB', overrideMode: { exclude: LEFT_OUT }, inMemoryConfig: true });
  await seedPlayerDatabases(ServerPouch, playerDatabases);

  const app = express();
  app.disable('x-powered-by');
  app.use(requestLog(log, 'couch'));
  app.use('/local-admin', couchLocalAdminRouter({ PouchDB: ServerPouch, playerDatabases, maxBodyBytes }), jsonErrorHandler(log, 'couch'));
  app.use(cors(origins));
  app.use(couchAccess({ verifier, playerDatabases, maxBodyBytes }));
  app.use(liveChangesScope, couch);
  return app;
}
