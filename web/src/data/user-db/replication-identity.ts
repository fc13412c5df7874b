import { inject, InjectionToken } from '@angular/core';

import { AuthenticationService } from '../../identity/authentication.service';
import { CognitoService } from '../../identity/cognito.service';
import type { ReplicationIdentity } from './replication-fetch';

/** Whom the replications with the document-database server speak for: the signed-in user, or the one acted for. */
export const REPLICATION_IDENTITY = new InjectionToken<ReplicationIdentity>('REPLICATION_IDENTITY', {
  providedIn: 'root',
  factory: () => {
    const cognito = inject(CognitoService);
    const authentication = inject(AuthenticationService);
    return {
      accessToken: () => cognito.getAccessToken(),
      userIdOverride: () => (authentication.userIdOverriden() ? authentication.user()?._id : undefined),
    };
  },
});
