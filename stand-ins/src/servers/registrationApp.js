// The club registration service, with the reply of a tournament scriptable for tests.
import { serviceApp } from './serviceApp.js';
import { registrationLocalAdminRouter, registrationRouter } from '../registrations/registrationRouter.js';

export function registrationApp({ registrations, log, origins, maxBodyBytes }) {
  return serviceApp({
    service: 'registrations',
    log,
    origins,
    localAdmin: [registrationLocalAdminRouter(registrations, maxBodyBytes)],
    routes: [registrationRouter(registrations)],
  });
}
