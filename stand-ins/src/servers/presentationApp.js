// The partner presentation service that remote displays follow: HTTP reads without credentials, and the
// local-only helpers that drive it. Its socket is attached to the same server.
import { serviceApp } from './serviceApp.js';
import { commanderRouter, presentationLocalAdminRouter } from '../presentation/presentationRouter.js';

export function presentationApp({ store, socket, log, origins, maxBodyBytes }) {
  return serviceApp({
    service: 'presentation',
    log,
    origins,
    credentials: false,
    localAdmin: [presentationLocalAdminRouter({ store, socket, maxBodyBytes })],
    routes: [commanderRouter(store)],
  });
}
