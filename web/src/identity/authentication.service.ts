import { Dialog, DialogRef } from '@angular/cdk/dialog';
import { inject, Injectable, signal } from '@angular/core';
import { toSignal } from '@angular/core/rxjs-interop';
import { Router } from '@angular/router';
import { BehaviorSubject } from 'rxjs';

import { AppConfigService } from '../config/app-config.service';
import { LoggerFactory } from '../engine/logging/logger-factory';
import { ToastService } from '../ui-kit/toasts/toast.service';
import { cognitoErrorKey } from './cognito-error-key';
import { CognitoService } from './cognito.service';
import { CognitoUserLoginService } from './cognito-user-login.service';
import { CognitoUserRegistrationService } from './cognito-user-registration.service';
import { poolErrorMessage, poolErrorName } from './pool-error';
import { readStoredUser, removeStoredUser, writeStoredUser } from './stored-user';
import { LoginViewState, User } from './user';
import { userFromPool } from './user-from-pool';
import { readUserIdOverride, removeUserIdOverride, writeUserIdOverride } from './user-id-override';

/**
 * The signed-in user of this window and the state of the sign-in flow. Every pool failure is shown as a toast;
 * the operations answer true or false and never throw.
 */
@Injectable({ providedIn: 'root' })
export class AuthenticationService {
  private readonly log = LoggerFactory.get('AuthenticationService');
  private readonly cognito = inject(CognitoService);
  private readonly loginService = inject(CognitoUserLoginService);
  private readonly registration = inject(CognitoUserRegistrationService);
  private readonly toasts = inject(ToastService);
  private readonly router = inject(Router);
  private readonly config = inject(AppConfigService);
  private readonly dialog = inject(Dialog);

  private readonly userSubject = new BehaviorSubject<User | undefined>(undefined);
  private readonly viewStateValue = signal<LoginViewState>('login');
  private readonly pendingUsernameValue = signal('');
  private readonly loadingValue = signal(false);
  private readonly readyValue = signal(false);
  private readonly userIdOverridenValue = signal(false);
  private initialization?: Promise<void>;
  private markReady!: () => void;
  private readonly readyReached = new Promise<void>((resolve) => (this.markReady = resolve));

  readonly user$ = this.userSubject.asObservable();
  readonly user = toSignal(this.userSubject, { requireSync: true });
  readonly viewState = this.viewStateValue.asReadonly();
  readonly pendingUsername = this.pendingUsernameValue.asReadonly();
  readonly loading = this.loadingValue.asReadonly();
  readonly ready = this.readyValue.asReadonly();
  readonly userIdOverriden = this.userIdOverridenValue.asReadonly();

  /** Restores the user at start; later calls share the first run. */
  initialize(): Promise<void> {
    this.initialization ??= this.restoreUser();
    return this.initialization;
  }

  whenReady(): Promise<void> {
    return this.readyReached;
  }

  login(username: string, password: string, userIdOverride?: string): Promise<boolean> {
    return this.whileLoading(async () => {
      try {
        const user = await userFromPool(await this.loginService.login(username, password));
        const overrideId = user.admin ? userIdOverride?.trim() || undefined : undefined;
        if (overrideId) {
          writeUserIdOverride(overrideId);
        } else {
          removeUserIdOverride();
        }
        this.setUser(user, overrideId);
        return true;
      } catch (error) {
        await this.onLoginFailure(username, error);
        return false;
      }
    });
  }

  signup(username: string, email: string, password: string): Promise<boolean> {
    return this.whileLoading(async () => {
      try {
        await this.registration.registerUser(username, email, password);
      } catch (error) {
        this.showError(error, 'ACCOUNT-MESSAGE-REGISTRATION_FAILED');
        return false;
      }
      this.continueWith(username, 'verify');
      return true;
    });
  }

  confirmRegistration(username: string, code: string): Promise<boolean> {
    return this.whileLoading(() =>
      this.toastOutcome(
        () => this.registration.confirmRegistration(username, code),
        'ACCOUNT-MESSAGE-ACCOUNT_VERIFIED',
        'ACCOUNT-MESSAGE-CODE_VERIFICATION_FAILED',
      ),
    );
  }

  async requestNewCode(username: string): Promise<void> {
    await this.whileLoading(() =>
      this.toastOutcome(
        () => this.registration.resendCode(username),
        'ACCOUNT-MESSAGE-NEW_CODE_SENT',
        'ACCOUNT-MESSAGE-CODE_SENT_FAILED',
      ),
    );
  }

  forgotPassword(username: string): Promise<boolean> {
    return this.whileLoading(() => this.sendResetCode(username));
  }

  confirmPassword(username: string, newPassword: string, code: string): Promise<boolean> {
    return this.whileLoading(() =>
      this.toastOutcome(
        () => this.registration.confirmPassword(username, code, newPassword),
        'ACCOUNT-MESSAGE-PASSWORD_CHANGED',
        'ACCOUNT-MESSAGE-PASSWORD_CHANGE_FAILED',
      ),
    );
  }

  sendForcedPassword(username: string, oldPassword: string, newPassword: string): Promise<boolean> {
    return this.whileLoading(async () => {
      try {
        const user = await userFromPool(
          await this.loginService.doForcedPasswordChange(username, oldPassword, newPassword),
        );
        removeUserIdOverride();
        this.setUser(user);
      } catch (error) {
        this.showError(error, 'ACCOUNT-MESSAGE-PASSWORD_CHANGE_FAILED');
        return false;
      }
      this.toasts.toast('ACCOUNT-MESSAGE-PASSWORD_CHANGED');
      return true;
    });
  }

  changePassword(oldPassword: string, newPassword: string): Promise<boolean> {
    return this.toastOutcome(
      () => this.loginService.changePassword(oldPassword, newPassword),
      'ACCOUNT-MESSAGE-PASSWORD_CHANGED',
      'ACCOUNT-MESSAGE-PASSWORD_CHANGE_FAILED',
    );
  }

  /** Renews the session now, so the user's groups are read again (after joining or leaving an organisation). */
  async refreshUser(): Promise<void> {
    const user = await userFromPool(await this.cognito.forceRefreshSession());
    const overrideId = user.admin && this.userIdOverriden() ? readUserIdOverride() : undefined;
    this.setUser(user, overrideId);
  }

  /** Signs out, then goes to the sign-in page when the sport demands a signed-in user, else to the start page. */
  async logout(): Promise<void> {
    try {
      await this.loginService.logout();
    } catch (error) {
      this.log.warn('Signing out at the user pool failed', error);
    }
    this.setUser(undefined);
    await this.router.navigateByUrl(this.config.getFeatureFlags().forcedLogin ? '/login' : '/list');
  }

  changeViewState(view: LoginViewState): void {
    this.viewStateValue.set(view);
  }

  resetLoginFlow(): void {
    this.continueWith('', 'login');
  }

  /** The sign-in dialog (with the kit's dialog defaults); it closes with true once the user has signed in. */
  async openLoginModal(): Promise<DialogRef<boolean>> {
    const { LoginModalComponent } = await import('./login/login-modal.component');
    return this.dialog.open<boolean>(LoginModalComponent);
  }

  private async restoreUser(): Promise<void> {
    try {
      let user = readStoredUser();
      try {
        user = await userFromPool(await this.loginService.isAuthenticated());
      } catch (error) {
        // Offline, or the session has ended: the cached user works on local data, requests needing a token fail.
        this.log.debug('Not logged in..', error);
      }
      const overrideId = user?.admin ? readUserIdOverride() : undefined;
      if (overrideId === undefined) {
        removeUserIdOverride();
      }
      this.setUser(user, overrideId);
    } catch (error) {
      this.log.error('Restoring the user failed', error);
    } finally {
      this.readyValue.set(true);
      this.markReady();
    }
  }

  /** `qor_user` always keeps the user's own id; the id acted for is applied to the shown user only. */
  private setUser(user: User | undefined, overrideId?: string): void {
    const shown = user && overrideId ? { ...user, _id: overrideId } : user;
    this.userIdOverridenValue.set(shown !== user);
    this.userSubject.next(shown);
    if (user) {
      writeStoredUser(user);
      this.log.info('Logged in as', shown?._id);
    } else {
      removeStoredUser();
    }
  }

  private async onLoginFailure(username: string, error: unknown): Promise<void> {
    switch (poolErrorName(error)) {
      case 'UserNotConfirmedException':
        this.continueWith(username, 'verify');
        return;
      case 'NewPasswordRequiredException':
        this.continueWith(username, 'newPassword');
        return;
      case 'PasswordResetRequiredException':
        await this.sendResetCode(username);
        return;
      default:
        this.showError(error, 'ACCOUNT-MESSAGE-LOGIN_FAILED');
    }
  }

  // An unknown user gets the same answer as a known one, so the form tells no one which addresses have accounts.
  private async sendResetCode(username: string): Promise<boolean> {
    try {
      await this.registration.forgotPassword(username);
    } catch (error) {
      if (poolErrorName(error) !== 'UserNotFoundException') {
        this.showError(error, 'ACCOUNT-MESSAGE-CODE_SENT_FAILED');
        return false;
      }
    }
    this.continueWith(username, 'confirm');
    this.toasts.toast('ACCOUNT-MESSAGE-NEW_CODE_SENT');
    return true;
  }

  private continueWith(username: string, view: LoginViewState): void {
    this.pendingUsernameValue.set(username);
    this.viewStateValue.set(view);
  }

  private async toastOutcome(call: () => Promise<void>, successKey: string, fallbackKey: string): Promise<boolean> {
    try {
      await call();
    } catch (error) {
      this.showError(error, fallbackKey);
      return false;
    }
    this.toasts.toast(successKey);
    return true;
  }

  private async whileLoading<T>(operation: () => Promise<T>): Promise<T> {
    this.loadingValue.set(true);
    try {
      return await operation();
    } finally {
      this.loadingValue.set(false);
    }
  }

  private showError(error: unknown, fallbackKey: string): void {
    const key = cognitoErrorKey(error);
    if (key) {
      this.toasts.errToast(key);
    } else {
      this.toasts.errToast(fallbackKey, poolErrorMessage(error));
    }
  }
}
