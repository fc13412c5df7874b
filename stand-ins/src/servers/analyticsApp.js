// The analytics server: page views and events of the app, recorded for tests.
import { serviceApp } from './serviceApp.js';
import { analyticsLocalAdminRouter, analyticsRouter } from '../analytics/analyticsRouter.js';

export function analyticsApp({ hits, log, origins }) {
  return serviceApp({ service: 'analytics', log, origins, localAdmin: [analyticsLocalAdminRouter(hits)], routes: [analyticsRouter(hits)] });
}
