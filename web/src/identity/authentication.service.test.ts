import { Dialog } from '@angular/cdk/dialog';
import { TestBed } from '@angular/core/testing';
import { provideRouter, Router } from '@angular/router';
import { CognitoUser } from 'amazon-cognito-identity-js';

import { AppConfigService } from '../config/app-config.service';
import { ToastService } from '../ui-kit/toasts/toast.service';
import { AuthenticationService } from './authentication.service';
import { CognitoService } from './cognito.service';
import { CognitoUserLoginService } from './cognito-user-login.service';
import { CognitoUserRegistrationService } from './cognito-user-registration.service';
import { poolError } from './pool-error';
import { STORED_USER_KEY } from './stored-user';
import { fakePoolUser } from './testing/fake-pool-user';
import { User } from './user';
import { USER_ID_OVERRIDE_KEY } from './user-id-override';

const ANNA = fakePoolUser({ sub: 'sub-anna', username: 'anna', groups: ['pro', 'playerdb-table_soccer-orvl'] });
const ADMIN = fakePoolUser({ sub: 'sub-admin', username: 'root', groups: ['admin'] });

function setUp(forcedLogin = true) {
  const loginService = {
    login: vi.fn<(username: string, password: string) => Promise<CognitoUser>>(),
    doForcedPasswordChange: vi.fn<(username: string, old: string, chosen: string) => Promise<CognitoUser>>(),
    logout: vi.fn<() => Promise<void>>().mockResolvedValue(undefined),
    isAuthenticated: vi.fn<() => Promise<CognitoUser>>().mockRejectedValue(new Error('Not logged in')),
    changePassword: vi.fn<(oldPassword: string, newPassword: string) => Promise<void>>(),
  };
  const registration = {
    registerUser: vi.fn<(username: string, email: string, password: string) => Promise<void>>(),
    confirmRegistration: vi.fn<(username: string, code: string) => Promise<void>>(),
    resendCode: vi.fn<(username: string) => Promise<void>>(),
    forgotPassword: vi.fn<(username: string) => Promise<void>>(),
    confirmPassword: vi.fn<(username: string, code: string, newPassword: string) => Promise<void>>(),
  };
  const cognito = { forceRefreshSession: vi.fn<() => Promise<CognitoUser>>() };
  const toasts = { toast: vi.fn(), errToast: vi.fn() };
  TestBed.configureTestingModule({
    providers: [
      provideRouter([]),
      { provide: CognitoUserLoginService, useValue: loginService },
      { provide: CognitoUserRegistrationService, useValue: registration },
      { provide: CognitoService, useValue: cognito },
      { provide: ToastService, useValue: toasts },
      { provide: AppConfigService, useValue: { getFeatureFlags: () => ({ forcedLogin }) } },
      { provide: Dialog, useValue: { open: vi.fn() } },
    ],
  });
  const navigate = vi.spyOn(TestBed.inject(Router), 'navigateByUrl').mockResolvedValue(true);
  return { auth: TestBed.inject(AuthenticationService), loginService, registration, cognito, toasts, navigate };
}

function storedUser(): User | null {
  return JSON.parse(localStorage.getItem(STORED_USER_KEY) ?? 'null') as User | null;
}

/** Runs the operation with the pool call held open, and tells whether `loading` was set meanwhile. */
async function loadingWhile<T>(
  auth: AuthenticationService,
  call: { mockReturnValue(value: Promise<never>): unknown },
  outcome: 'resolve' | 'reject',
  run: () => Promise<T>,
): Promise<{ during: boolean; result: T }> {
  let settle!: () => void;
  call.mockReturnValue(
    new Promise<never>((resolve, reject) => {
      settle = () => (outcome === 'resolve' ? resolve(undefined as never) : reject(poolError('SomeException', 'no')));
    }),
  );
  const pending = run();
  const during = auth.loading();
  settle();
  return { during, result: await pending };
}

afterEach(() => {
  localStorage.clear();
  sessionStorage.clear();
  vi.restoreAllMocks();
});

describe('AuthenticationService', () => {
  describe('login', () => {
    it('signs in with the user from the pool and keeps it for an offline start', async () => {
      const { auth, loginService } = setUp();
      const seen: (User | undefined)[] = [];
      auth.user$.subscribe((user) => seen.push(user));
      loginService.login.mockResolvedValue(ANNA);
      const lines = vi.spyOn(console, 'log').mockImplementation(() => undefined);

      expect(await auth.login('anna', 'Secret-pass1')).toBe(true);
      expect(loginService.login).toHaveBeenCalledWith('anna', 'Secret-pass1');
      const expected: User = {
        _id: 'sub-anna',
        username: 'anna',
        email: 'anna@example.org',
        groups: ['pro', 'playerdb-table_soccer-orvl'],
        pro: true,
        orvl: false,
        admin: false,
        vmr: false,
        playerDatabases: ['playerdb-table_soccer-orvl'],
      };
      expect(auth.user()).toEqual(expected);
      expect(seen).toEqual([undefined, expected]);
      expect(storedUser()).toEqual(expected);
      // The log names the user by id only: the record's e-mail address and groups stay out of every log.
      const printed = lines.mock.calls.map((call) => call.join(' '));
      expect(printed.filter((line) => line.includes('Logged in as'))).toEqual([expect.stringContaining('sub-anna')]);
      expect(printed.filter((line) => line.includes('anna@example.org') || line.includes('playerdb'))).toEqual([]);
    });

    it("applies an administrator's override id to the shown user only", async () => {
      const { auth, loginService } = setUp();
      loginService.login.mockResolvedValue(ADMIN);

      await auth.login('root', 'Secret-pass1', ' other-user ');
      expect(auth.user()?._id).toBe('other-user');
      expect(auth.userIdOverriden()).toBe(true);
      expect(sessionStorage.getItem(USER_ID_OVERRIDE_KEY)).toBe('other-user');
      expect(storedUser()?._id).toBe('sub-admin');
    });

    it.each([
      ['a user who is no administrator', ANNA, 'other-user'],
      ['an administrator without an override id', ADMIN, '  '],
    ])('removes the override id for %s', async (_case, poolUser, override) => {
      const { auth, loginService } = setUp();
      sessionStorage.setItem(USER_ID_OVERRIDE_KEY, 'left-over');
      loginService.login.mockResolvedValue(poolUser);

      await auth.login('someone', 'Secret-pass1', override);
      expect(auth.userIdOverriden()).toBe(false);
      expect(auth.user()?._id).toBe(poolUser === ANNA ? 'sub-anna' : 'sub-admin');
      expect(sessionStorage.getItem(USER_ID_OVERRIDE_KEY)).toBeNull();
    });

    it.each([
      ['UserNotConfirmedException', 'verify'],
      ['NewPasswordRequiredException', 'newPassword'],
    ] as const)('moves on after %s with the user name pending', async (name, view) => {
      const { auth, loginService, toasts } = setUp();
      loginService.login.mockRejectedValue(poolError(name, 'pool says'));

      expect(await auth.login('anna', 'Secret-pass1')).toBe(false);
      expect(auth.viewState()).toBe(view);
      expect(auth.pendingUsername()).toBe('anna');
      expect(auth.user()).toBeUndefined();
      expect(toasts.errToast).not.toHaveBeenCalled();
    });

    it('sends a reset code when the pool demands a password reset', async () => {
      const { auth, loginService, registration, toasts } = setUp();
      loginService.login.mockRejectedValue(poolError('PasswordResetRequiredException', 'Password reset required'));
      registration.forgotPassword.mockResolvedValue();

      expect(await auth.login('anna', 'Secret-pass1')).toBe(false);
      expect(registration.forgotPassword).toHaveBeenCalledWith('anna');
      expect(auth.viewState()).toBe('confirm');
      expect(auth.pendingUsername()).toBe('anna');
      expect(toasts.toast).toHaveBeenCalledWith('ACCOUNT-MESSAGE-NEW_CODE_SENT');
      expect(auth.loading()).toBe(false);
    });

    it.each([
      [
        poolError('NotAuthorizedException', 'Incorrect username or password.'),
        ['ACCOUNT-COGNITO_ERROR-WRONG_CREDENTIALS'],
      ],
      [poolError('InternalErrorException', 'The pool broke'), ['ACCOUNT-MESSAGE-LOGIN_FAILED', 'The pool broke']],
    ])('shows a failure as an error toast and stays on the view (%s)', async (error, toast) => {
      const { auth, loginService, toasts } = setUp();
      loginService.login.mockRejectedValue(error);

      expect(await auth.login('anna', 'wrong')).toBe(false);
      expect(toasts.errToast).toHaveBeenCalledWith(...toast);
      expect(auth.viewState()).toBe('login');
      expect(auth.pendingUsername()).toBe('');
    });
  });

  describe('the other steps of the flow', () => {
    it('signs up and asks for the code', async () => {
      const { auth, registration } = setUp();
      registration.registerUser.mockResolvedValue();

      expect(await auth.signup('anna', 'anna@example.org', 'Secret-pass1')).toBe(true);
      expect(registration.registerUser).toHaveBeenCalledWith('anna', 'anna@example.org', 'Secret-pass1');
      expect(auth.viewState()).toBe('verify');
      expect(auth.pendingUsername()).toBe('anna');
    });

    it('treats an unknown user asking for a reset code like a known one', async () => {
      const { auth, registration, toasts } = setUp();
      registration.forgotPassword.mockRejectedValue(poolError('UserNotFoundException', 'User does not exist.'));

      expect(await auth.forgotPassword('nobody@example.org')).toBe(true);
      expect(auth.viewState()).toBe('confirm');
      expect(auth.pendingUsername()).toBe('nobody@example.org');
      expect(toasts.toast).toHaveBeenCalledWith('ACCOUNT-MESSAGE-NEW_CODE_SENT');
      expect(toasts.errToast).not.toHaveBeenCalled();
    });

    it('signs in with the new password after a forced change, without an override', async () => {
      const { auth, loginService, toasts } = setUp();
      sessionStorage.setItem(USER_ID_OVERRIDE_KEY, 'left-over');
      loginService.doForcedPasswordChange.mockResolvedValue(ADMIN);

      expect(await auth.sendForcedPassword('root', 'Temporary-1', 'Chosen-pass2')).toBe(true);
      expect(loginService.doForcedPasswordChange).toHaveBeenCalledWith('root', 'Temporary-1', 'Chosen-pass2');
      expect(auth.user()?._id).toBe('sub-admin');
      expect(auth.userIdOverriden()).toBe(false);
      expect(sessionStorage.getItem(USER_ID_OVERRIDE_KEY)).toBeNull();
      expect(toasts.toast).toHaveBeenCalledWith('ACCOUNT-MESSAGE-PASSWORD_CHANGED');
    });

    type Setup = ReturnType<typeof setUp>;
    const steps: {
      name: string;
      call: (s: Setup) => { mockReturnValue(value: Promise<never>): unknown };
      run: (auth: AuthenticationService) => Promise<boolean | void>;
      success?: string;
      fallback: string;
    }[] = [
      {
        name: 'signup',
        call: (s) => s.registration.registerUser,
        run: (auth) => auth.signup('anna', 'anna@example.org', 'Secret-pass1'),
        fallback: 'ACCOUNT-MESSAGE-REGISTRATION_FAILED',
      },
      {
        name: 'confirmRegistration',
        call: (s) => s.registration.confirmRegistration,
        run: (auth) => auth.confirmRegistration('anna', '123456'),
        success: 'ACCOUNT-MESSAGE-ACCOUNT_VERIFIED',
        fallback: 'ACCOUNT-MESSAGE-CODE_VERIFICATION_FAILED',
      },
      {
        name: 'requestNewCode',
        call: (s) => s.registration.resendCode,
        run: (auth) => auth.requestNewCode('anna'),
        success: 'ACCOUNT-MESSAGE-NEW_CODE_SENT',
        fallback: 'ACCOUNT-MESSAGE-CODE_SENT_FAILED',
      },
      {
        name: 'forgotPassword',
        call: (s) => s.registration.forgotPassword,
        run: (auth) => auth.forgotPassword('anna'),
        success: 'ACCOUNT-MESSAGE-NEW_CODE_SENT',
        fallback: 'ACCOUNT-MESSAGE-CODE_SENT_FAILED',
      },
      {
        name: 'confirmPassword',
        call: (s) => s.registration.confirmPassword,
        run: (auth) => auth.confirmPassword('anna', 'Chosen-pass2', '123456'),
        success: 'ACCOUNT-MESSAGE-PASSWORD_CHANGED',
        fallback: 'ACCOUNT-MESSAGE-PASSWORD_CHANGE_FAILED',
      },
      {
        name: 'sendForcedPassword',
        call: (s) => s.loginService.doForcedPasswordChange,
        run: (auth) => auth.sendForcedPassword('anna', 'Temporary-1', 'Chosen-pass2'),
        fallback: 'ACCOUNT-MESSAGE-PASSWORD_CHANGE_FAILED',
      },
      {
        name: 'login',
        call: (s) => s.loginService.login,
        run: (auth) => auth.login('anna', 'Secret-pass1'),
        fallback: 'ACCOUNT-MESSAGE-LOGIN_FAILED',
      },
    ];

    it.each(steps)('$name sets loading while the pool works and clears it on success', async (step) => {
      const setup = setUp();
      const call = step.call(setup);
      if (step.name === 'sendForcedPassword' || step.name === 'login') {
        vi.mocked(call as typeof setup.loginService.login).mockResolvedValue(ANNA);
      }
      const pending = step.run(setup.auth);
      const during = setup.auth.loading();
      const result = await pending;

      expect(during).toBe(true);
      expect(setup.auth.loading()).toBe(false);
      expect(result === undefined || result === true).toBe(true);
      if (step.success) {
        expect(setup.toasts.toast).toHaveBeenCalledWith(step.success);
      }
    });

    it.each(steps)('$name clears loading and shows its fallback after a failure', async (step) => {
      const setup = setUp();
      const { during, result } = await loadingWhile(setup.auth, step.call(setup), 'reject', () =>
        step.run(setup.auth),
      );

      expect(during).toBe(true);
      expect(setup.auth.loading()).toBe(false);
      expect(result === undefined || result === false).toBe(true);
      expect(setup.toasts.errToast).toHaveBeenCalledWith(step.fallback, 'no');
      expect(setup.toasts.toast).not.toHaveBeenCalled();
    });

    it('changes the password without setting loading', async () => {
      const { auth, loginService, toasts } = setUp();
      const { during, result } = await loadingWhile(auth, loginService.changePassword, 'resolve', () =>
        auth.changePassword('Secret-pass1', 'Chosen-pass2'),
      );

      expect(during).toBe(false);
      expect(result).toBe(true);
      expect(toasts.toast).toHaveBeenCalledWith('ACCOUNT-MESSAGE-PASSWORD_CHANGED');
    });

    it('resets the flow to the login view without a pending user name', async () => {
      const { auth, registration } = setUp();
      registration.registerUser.mockResolvedValue();
      await auth.signup('anna', 'anna@example.org', 'Secret-pass1');
      auth.changeViewState('forgot');
      expect(auth.viewState()).toBe('forgot');

      auth.resetLoginFlow();
      expect(auth.viewState()).toBe('login');
      expect(auth.pendingUsername()).toBe('');
    });
  });

  describe('initialize', () => {
    const cached = {
      _id: 'sub-cached',
      username: 'cached',
      email: 'cached@example.org',
      groups: ['admin'],
      pro: 0,
      orvl: 'yes',
      admin: 1,
      vmr: null,
      playerDatabases: [],
    };

    it('keeps the cached user, flags as booleans, when the pool cannot give a session', async () => {
      const { auth } = setUp();
      localStorage.setItem(STORED_USER_KEY, JSON.stringify(cached));

      await auth.initialize();
      expect(auth.user()).toMatchObject({ _id: 'sub-cached', pro: false, orvl: true, admin: true, vmr: false });
      expect(auth.ready()).toBe(true);
    });

    it('replaces the cached user by the pool user', async () => {
      const { auth, loginService } = setUp();
      localStorage.setItem(STORED_USER_KEY, JSON.stringify(cached));
      loginService.isAuthenticated.mockResolvedValue(ANNA);

      await auth.initialize();
      expect(auth.user()?._id).toBe('sub-anna');
      expect(storedUser()?._id).toBe('sub-anna');
    });

    it.each([
      ['no stored user', null],
      ['a stored text that is no JSON', '{broken'],
      ['a stored record without an id', JSON.stringify({ ...cached, _id: undefined })],
    ])('starts signed out with %s', async (_case, stored) => {
      const { auth } = setUp();
      if (stored !== null) {
        localStorage.setItem(STORED_USER_KEY, stored);
      }
      await auth.initialize();
      expect(auth.user()).toBeUndefined();
      expect(localStorage.getItem(STORED_USER_KEY)).toBeNull();
      expect(auth.ready()).toBe(true);
    });

    it("applies the tab's override id to an administrator, keeping the own id stored", async () => {
      const { auth } = setUp();
      localStorage.setItem(STORED_USER_KEY, JSON.stringify(cached));
      sessionStorage.setItem(USER_ID_OVERRIDE_KEY, 'other-user');

      await auth.initialize();
      expect(auth.user()?._id).toBe('other-user');
      expect(auth.userIdOverriden()).toBe(true);
      expect(storedUser()?._id).toBe('sub-cached');
    });

    it('removes the override id for anyone else', async () => {
      const { auth, loginService } = setUp();
      sessionStorage.setItem(USER_ID_OVERRIDE_KEY, 'other-user');
      loginService.isAuthenticated.mockResolvedValue(ANNA);

      await auth.initialize();
      expect(auth.user()?._id).toBe('sub-anna');
      expect(auth.userIdOverriden()).toBe(false);
      expect(sessionStorage.getItem(USER_ID_OVERRIDE_KEY)).toBeNull();
    });

    it('becomes ready even when the user cannot be stored, and runs once for every caller', async () => {
      const { auth, loginService } = setUp();
      loginService.isAuthenticated.mockResolvedValue(ANNA);
      vi.spyOn(Storage.prototype, 'setItem').mockImplementation(() => {
        throw new Error('QuotaExceededError');
      });
      let readyBefore = false;
      void auth.whenReady().then(() => (readyBefore = true));

      await Promise.all([auth.initialize(), auth.initialize(), auth.whenReady()]);
      expect(readyBefore).toBe(true);
      expect(auth.ready()).toBe(true);
      expect(loginService.isAuthenticated).toHaveBeenCalledTimes(1);
    });
  });

  describe('refreshUser', () => {
    it.each([
      ['an administrator keeps the override', ADMIN, 'other-user', true],
      ['a user who lost the administrator group loses it', fakePoolUser({ sub: 'sub-admin' }), 'sub-admin', false],
    ])('rebuilds the user from the renewed session: %s', async (_case, renewed, id, overriden) => {
      const { auth, loginService, cognito } = setUp();
      loginService.login.mockResolvedValue(ADMIN);
      await auth.login('root', 'Secret-pass1', 'other-user');
      cognito.forceRefreshSession.mockResolvedValue(renewed);

      await auth.refreshUser();
      expect(auth.user()?._id).toBe(id);
      expect(auth.userIdOverriden()).toBe(overriden);
      expect(storedUser()?._id).toBe('sub-admin');
    });
  });

  describe('logout', () => {
    it.each([
      [true, '/login'],
      [false, '/list'],
    ])('with forcedLogin %s signs out and goes to %s', async (forcedLogin, url) => {
      const { auth, loginService, navigate } = setUp(forcedLogin);
      loginService.login.mockResolvedValue(ANNA);
      await auth.login('anna', 'Secret-pass1');

      await auth.logout();
      expect(loginService.logout).toHaveBeenCalled();
      expect(auth.user()).toBeUndefined();
      expect(localStorage.getItem(STORED_USER_KEY)).toBeNull();
      expect(navigate).toHaveBeenCalledWith(url);
    });

    it('signs out here even when the pool cannot be reached', async () => {
      const { auth, loginService, navigate } = setUp();
      loginService.login.mockResolvedValue(ANNA);
      await auth.login('anna', 'Secret-pass1');
      loginService.logout.mockRejectedValue(new Error('Network error'));

      await auth.logout();
      expect(auth.user()).toBeUndefined();
      expect(navigate).toHaveBeenCalledWith('/login');
    });
  });
});
