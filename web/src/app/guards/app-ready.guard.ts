import { inject } from '@angular/core';
import type { CanActivateFn } from '@angular/router';

import { AppStateService } from '../../data/clock/app-state.service';
import { LoggerFactory } from '../../engine/logging/logger-factory';
import { AuthenticationService } from '../../identity/authentication.service';

const log = LoggerFactory.get('appReadyGuard');

/** The first real route marks the application ready and starts sign-in, without waiting for it; always allows. */
export const appReadyGuard: CanActivateFn = () => {
  log.debug('Checking if application is ready');
  const appState = inject(AppStateService);
  if (!appState.isApplicationReady) {
    appState.markApplicationReady();
    inject(AuthenticationService)
      .initialize()
      .catch((error: unknown) => log.error('Error initializing authentication', error));
  }
  return true;
};
