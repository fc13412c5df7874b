// The cloud service's programming interface below its base path: the clock and synchronisation.
import express from 'express';
import { cors } from '../http/cors.js';
import { requestLog } from '../http/requestLog.js';
import { jsonErrorHandler } from '../http/errorHandler.js';
import { HttpError } from '../http/HttpError.js';
import { clockRouter } from '../sync/clockRouter.js';

export function apiApp({ log, origins, apiPath, maxBodyBytes, routers = [] }) {
  const app = express();
  app.disable('x-powered-by');
  app.use(requestLog(log, 'api'));
  app.use(cors(origins));
  const base = express.Router();
  base.use(clockRouter(maxBodyBytes));
  for (const router of routers) base.use(router);
  app.use(apiPath || '/', base);
  app.use((req, res, next) => next(new HttpError(404, `No such endpoint: ${req.method} ${req.path}`)));
  app.use(jsonErrorHandler(log, 'api'));
  return app;
}
