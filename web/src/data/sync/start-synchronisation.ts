import { Location } from '@angular/common';
import { inject } from '@angular/core';
import { map } from 'rxjs';

import { AppConfigService } from '../../config/app-config.service';
import { AuthenticationService } from '../../identity/authentication.service';
import { APP_ENVIRONMENT } from '../app-environment';
import { DISPLAY_ROUTE_SEGMENT, firstPathSegment } from '../router-state/first-path-segment';
import { SyncService } from './sync.service';

/**
 * Switches synchronisation on for the window when the sport configuration
 * asks for it: the socket follows the signed-in user, and each connection
 * brings the online state, the clock measurement and a full pass. A window
 * that starts on a display route keeps only a replica of a tournament and
 * never signs in: it never synchronises, whatever user it is told of.
 * Called once, in an injection context, at start-up.
 */
export function startSynchronisation(): void {
  const enabled = inject(AppConfigService).getFeatureFlags().syncEnabled === true && !inject(APP_ENVIRONMENT).disableSync;
  if (!enabled || firstPathSegment(inject(Location).path()) === DISPLAY_ROUTE_SEGMENT) return;
  const authentication = inject(AuthenticationService);
  const identities = authentication.user$.pipe(
    map((user) =>
      user === undefined
        ? undefined
        : { userId: user._id, ...(authentication.userIdOverriden() ? { userIdOverride: user._id } : {}) },
    ),
  );
  inject(SyncService).start(identities);
}
