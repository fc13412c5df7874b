// The user pool's HTTP face: the pool protocol, its key set and the local-only administration.
import express from 'express';
import { cors } from '../http/cors.js';
import { requestLog } from '../http/requestLog.js';
import { jsonErrorHandler } from '../http/errorHandler.js';
import { HttpError } from '../http/HttpError.js';
import { poolRouter } from '../identity/poolRouter.js';
import { localAdminRouter } from '../identity/localAdminRouter.js';

export function poolApp({ pool, log, origins, maxBodyBytes }) {
  const app = express();
  app.disable('x-powered-by');
  app.use(requestLog(log, 'user-pool'));
  app.use('/local-admin', localAdminRouter(pool, maxBodyBytes));
  app.use(cors(origins));
  app.use(poolRouter(pool, log, maxBodyBytes));
  app.use((req, res, next) => next(new HttpError(404, `No such endpoint: ${req.method} ${req.path}`)));
  app.use(jsonErrorHandler(log, 'user-pool'));
  return app;
}
