import { DestroyRef, inject, Injectable } from '@angular/core';
import { AuthenticationDetails, CognitoUser, IAuthenticationCallback } from 'amazon-cognito-identity-js';

import { LoggerFactory } from '../engine/logging/logger-factory';
import { CognitoService } from './cognito.service';
import { poolError } from './pool-error';

export const SESSION_CHECK_INTERVAL_MS = 30_000;

// The pool client revokes with the session it holds in memory; its typings leave this call out.
interface RevocableUser {
  revokeTokens(callback: (error?: unknown) => void): void;
}

/** Signing in and out against the user pool, and the session check of an interactive sign-in. */
@Injectable({ providedIn: 'root' })
export class CognitoUserLoginService {
  private readonly log = LoggerFactory.get('CognitoUserLoginService');
  private readonly cognito = inject(CognitoService);
  private sessionCheck?: ReturnType<typeof setInterval>;

  constructor() {
    inject(DestroyRef).onDestroy(() => this.stopSessionCheck());
  }

  /** Secure-remote-password sign-in; a challenge the application cannot answer here fails with its own name. */
  async login(username: string, password: string): Promise<CognitoUser> {
    const user = this.cognito.poolUser(username);
    await new Promise<void>((resolve, reject) =>
      user.authenticateUser(details(username, password), {
        onSuccess: () => resolve(),
        onFailure: reject,
        newPasswordRequired: () =>
          reject(poolError('NewPasswordRequiredException', 'The user must set a new password')),
        customChallenge: () =>
          reject(poolError('CustomChallengeRequiredException', 'The user pool asks for a custom challenge')),
      }),
    );
    this.startSessionCheck();
    return user;
  }

  /** Signs in with the temporary password and answers the pool's demand for a new one. */
  async doForcedPasswordChange(username: string, oldPassword: string, newPassword: string): Promise<CognitoUser> {
    const user = this.cognito.poolUser(username);
    await new Promise<void>((resolve, reject) => {
      const answered: IAuthenticationCallback = { onSuccess: () => resolve(), onFailure: reject };
      user.authenticateUser(details(username, oldPassword), {
        ...answered,
        newPasswordRequired: () => user.completeNewPasswordChallenge(newPassword, {}, answered),
      });
    });
    return user;
  }

  /**
   * Signs the current pool user out at once. The refresh token is revoked at the pool on the way, so a copy of it
   * stops working; a revocation that fails is logged and never keeps the user signed in here.
   */
  async logout(): Promise<void> {
    this.stopSessionCheck();
    const user = this.cognito.getCurrentUser();
    if (!user) {
      return;
    }
    try {
      const { user: signedIn } = await this.cognito.getSession();
      // The call takes the tokens it sends before the local sign-out below forgets them.
      (signedIn as unknown as RevocableUser).revokeTokens((error) => {
        if (error) {
          this.log.warn('logout: the session could not be revoked at the pool', error);
        }
      });
    } catch (error) {
      this.log.warn('logout: no session to revoke', error);
    }
    user.signOut();
  }

  async isAuthenticated(): Promise<CognitoUser> {
    return (await this.cognito.getSession()).user;
  }

  async changePassword(oldPassword: string, newPassword: string): Promise<void> {
    const { user } = await this.cognito.getSession();
    await new Promise<void>((resolve, reject) =>
      user.changePassword(oldPassword, newPassword, (error) => (error ? reject(error) : resolve())),
    );
  }

  /** Refreshes the session every 30 seconds; starting it again replaces the running check. */
  startSessionCheck(): void {
    this.stopSessionCheck();
    this.sessionCheck = setInterval(() => {
      this.cognito.refresh().catch((error: unknown) => this.log.warn('Failed to refresh session', error));
    }, SESSION_CHECK_INTERVAL_MS);
  }

  stopSessionCheck(): void {
    clearInterval(this.sessionCheck);
    this.sessionCheck = undefined;
  }
}

function details(username: string, password: string): AuthenticationDetails {
  return new AuthenticationDetails({ Username: username, Password: password });
}
