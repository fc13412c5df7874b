// The user pool's HTTP face: the pool protocol, its key set and the local-only administration.
import { serviceApp } from './serviceApp.js';
import { poolRouter } from '../identity/poolRouter.js';
import { localAdminRouter } from '../identity/localAdminRouter.js';

export function poolApp({ pool, log, origins, maxBodyBytes }) {
  return serviceApp({ service: 'user-pool', log, origins, localAdmin: [localAdminRouter(pool, maxBodyBytes)], routes: [poolRouter(pool, log, maxBodyBytes)] });
}
