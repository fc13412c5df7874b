import { inject, Injectable } from '@angular/core';
import { CognitoUser, CognitoUserPool, CognitoUserSession } from 'amazon-cognito-identity-js';

import { AppConfigService } from '../config/app-config.service';
import { LoggerFactory } from '../engine/logging/logger-factory';
import { checkedPoolEndpoint } from './pool-endpoint';
import { groupsOf, renewedSession, sessionOf } from './pool-user-calls';

export interface PoolSession {
  session: CognitoUserSession;
  user: CognitoUser;
}

/** The user pool of the sport configuration and the session the pool client keeps in the browser storage. */
@Injectable({ providedIn: 'root' })
export class CognitoService {
  private readonly log = LoggerFactory.get('CognitoService');
  private readonly config = inject(AppConfigService);
  private pool?: CognitoUserPool;

  /** Fails when the configured pool address would carry tokens in the clear. */
  getUserPool(): CognitoUserPool {
    if (this.pool === undefined) {
      const { userPoolId, clientId, endpoint } = this.config.getAwsConfig().Auth;
      this.pool = new CognitoUserPool({
        UserPoolId: userPoolId,
        ClientId: clientId,
        endpoint: checkedPoolEndpoint(endpoint),
      });
    }
    return this.pool;
  }

  /** The pool user of that name, for the calls that precede a session. */
  poolUser(username: string): CognitoUser {
    return new CognitoUser({ Username: username, Pool: this.getUserPool() });
  }

  getCurrentUser(): CognitoUser | null {
    return this.getUserPool().getCurrentUser();
  }

  async getSession(): Promise<PoolSession> {
    const user = this.getCurrentUser();
    if (!user) {
      this.log.warn('getSession: Not logged in');
      throw new Error('Not logged in');
    }
    let session: CognitoUserSession;
    try {
      session = await sessionOf(user);
    } catch (error) {
      this.log.error(`CognitoService: Can't set the credentials: ${String(error)}`);
      throw error;
    }
    if (!session.isValid()) {
      throw new Error('Session is not valid');
    }
    return { session, user };
  }

  async getAccessToken(): Promise<string> {
    return (await this.getSession()).session.getAccessToken().getJwtToken();
  }

  async getIdToken(): Promise<string> {
    return (await this.getSession()).session.getIdToken().getJwtToken();
  }

  async getUserGroups(): Promise<string[]> {
    return groupsOf((await this.getSession()).session);
  }

  async refresh(): Promise<void> {
    if (!this.getCurrentUser()) {
      this.log.warn("CognitoService: Can't refresh. There is no user");
      return;
    }
    await this.getSession();
  }

  /** Renews the session with its refresh token now, so the tokens carry the user's current groups. */
  async forceRefreshSession(): Promise<CognitoUser> {
    const { session, user } = await this.getSession();
    let renewed: CognitoUserSession;
    try {
      renewed = await renewedSession(user, session.getRefreshToken());
    } catch (error) {
      this.log.error('forceRefreshSession: Failed to refresh session', error);
      throw new Error('forceRefreshSession: Failed to refresh session', { cause: error });
    }
    if (!renewed.isValid()) {
      this.log.error('forceRefreshSession: New session is not valid');
      throw new Error('forceRefreshSession: New session is not valid');
    }
    return user;
  }
}
