// The HTTP face every stand-in shares: request log, local-only helpers under /local-admin (before CORS, so web
// pages get no access to them), CORS for the app's origins, the service's routes, and JSON failures.
import express from 'express';
import { cors } from '../http/cors.js';
import { requestLog } from '../http/requestLog.js';
import { jsonErrorHandler } from '../http/errorHandler.js';
import { HttpError } from '../http/HttpError.js';
import { localOnly } from '../http/localOnly.js';

export function serviceApp({ service, log, origins, credentials = true, localAdmin = [], routes = [], mountPath = '/' }) {
  const app = express();
  app.disable('x-powered-by');
  app.use(requestLog(log, service));
  if (localAdmin.length > 0) app.use('/local-admin', localOnly, ...localAdmin);
  app.use(cors(origins, { credentials }));
  if (routes.length > 0) app.use(mountPath, ...routes);
  app.use((req, res, next) => next(new HttpError(404, `No such endpoint: ${req.method} ${req.path}`)));
  app.use(jsonErrorHandler(log, service));
  return app;
}
