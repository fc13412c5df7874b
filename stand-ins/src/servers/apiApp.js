// The cloud service's programming interface below its base path (the clock and the routers given), and its
// local-only helpers.
import { serviceApp } from './serviceApp.js';
import { clockRouter } from '../sync/clockRouter.js';

export function apiApp({ log, origins, apiPath, maxBodyBytes, clockOffsetMs = 0, routers = [], localAdminRouters = [] }) {
  return serviceApp({
    service: 'api',
    log,
    origins,
    localAdmin: localAdminRouters,
    routes: [clockRouter(maxBodyBytes, clockOffsetMs), ...routers],
    mountPath: apiPath || '/',
  });
}
