import { inject } from '@angular/core';
import { type CanActivateFn, Router } from '@angular/router';

import { AppConfigService } from '../../config/app-config.service';
import { LoggerFactory } from '../../engine/logging/logger-factory';
import { CognitoService } from '../../identity/cognito.service';
import { poolUnreachable } from '../../identity/pool-error';
import { readStoredUser } from '../../identity/stored-user';

const log = LoggerFactory.get('forcedLoginGuard');

/**
 * Where the sport demands a signed-in user, sends everyone else to "/login"; with `forceLoginGroups`, also the
 * users in none of those groups.
 */
export const forcedLoginGuard: CanActivateFn = async () => {
  const flags = inject(AppConfigService).getFeatureFlags();
  if (!flags.forcedLogin) return true;
  const router = inject(Router);
  const groups = await signedInGroups(inject(CognitoService));
  if (groups === undefined) return router.parseUrl('/login');
  const required = flags.forceLoginGroups;
  return required === undefined || groups.some((group) => required.includes(group)) || router.parseUrl('/login');
};

/** The signed-in user's groups, or nothing when nobody is signed in or the pool refuses the session. */
async function signedInGroups(cognito: CognitoService): Promise<string[] | undefined> {
  try {
    return await cognito.getUserGroups();
  } catch (error) {
    // An expired token at a venue without internet must not lock the cached user out of the local tournaments.
    if (!poolUnreachable(error)) return undefined;
    const cached = readStoredUser();
    if (cached) log.info('The user pool cannot be reached; going on as the cached user', cached._id);
    return cached?.groups;
  }
}
