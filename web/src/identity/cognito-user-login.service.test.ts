import { TestBed } from '@angular/core/testing';
import { IAuthenticationCallback } from 'amazon-cognito-identity-js';

import { LoggerFactory } from '../engine/logging/logger-factory';
import { CognitoService } from './cognito.service';
import { CognitoUserLoginService, SESSION_CHECK_INTERVAL_MS } from './cognito-user-login.service';
import { poolError } from './pool-error';

type Answer = (callbacks: IAuthenticationCallback, user: FakeUser) => void;

interface FakeUser {
  authenticateUser: ReturnType<typeof vi.fn>;
  completeNewPasswordChallenge: ReturnType<typeof vi.fn>;
  revokeTokens: ReturnType<typeof vi.fn>;
  signOut: ReturnType<typeof vi.fn>;
}

function fakeUser(answer: Answer = (callbacks) => callbacks.onSuccess(undefined as never)): FakeUser {
  const user: FakeUser = {
    authenticateUser: vi.fn((_details: unknown, callbacks: IAuthenticationCallback) => answer(callbacks, user)),
    completeNewPasswordChallenge: vi.fn((_password: string, _attributes: unknown, callbacks: IAuthenticationCallback) =>
      callbacks.onSuccess(undefined as never),
    ),
    revokeTokens: vi.fn(),
    signOut: vi.fn(),
  };
  return user;
}

function setUp(user: FakeUser = fakeUser()) {
  const cognito = {
    poolUser: vi.fn(() => user),
    getCurrentUser: vi.fn<() => FakeUser | null>(() => user),
    getSession: vi.fn(() => Promise.resolve({ session: {}, user })),
    refresh: vi.fn(() => Promise.resolve()),
  };
  TestBed.configureTestingModule({ providers: [{ provide: CognitoService, useValue: cognito }] });
  return { service: TestBed.inject(CognitoUserLoginService), cognito, user };
}

const log = LoggerFactory.get('CognitoUserLoginService');

afterEach(() => {
  TestBed.resetTestingModule();
  vi.useRealTimers();
  vi.restoreAllMocks();
});

describe('CognitoUserLoginService', () => {
  it('signs in and refreshes the session every 30 seconds from then on', async () => {
    vi.useFakeTimers();
    const { service, cognito } = setUp();
    await service.login('anna', 'Secret-pass1');

    await vi.advanceTimersByTimeAsync(SESSION_CHECK_INTERVAL_MS - 1);
    expect(cognito.refresh).not.toHaveBeenCalled();
    await vi.advanceTimersByTimeAsync(1 + SESSION_CHECK_INTERVAL_MS);
    expect(cognito.refresh).toHaveBeenCalledTimes(2);
  });

  it('replaces a running session check, logs its failures and stops it at sign-out', async () => {
    vi.useFakeTimers();
    const warn = vi.spyOn(log, 'warn').mockImplementation(() => undefined);
    const { service, cognito } = setUp();
    cognito.refresh.mockRejectedValue(new Error('Network error'));
    service.startSessionCheck();
    await vi.advanceTimersByTimeAsync(SESSION_CHECK_INTERVAL_MS / 2);
    service.startSessionCheck();

    await vi.advanceTimersByTimeAsync(SESSION_CHECK_INTERVAL_MS);
    expect(cognito.refresh).toHaveBeenCalledTimes(1);
    expect(warn).toHaveBeenCalledWith('Failed to refresh session', expect.any(Error));
    await service.logout();
    await vi.advanceTimersByTimeAsync(3 * SESSION_CHECK_INTERVAL_MS);
    expect(cognito.refresh).toHaveBeenCalledTimes(1);
  });

  it.each<[string, Answer, string]>([
    ['a new password', (callbacks) => callbacks.newPasswordRequired?.({}, {}), 'NewPasswordRequiredException'],
    ['a custom challenge', (callbacks) => callbacks.customChallenge?.({}), 'CustomChallengeRequiredException'],
    ['nothing', (callbacks) => callbacks.onFailure(poolError('NotAuthorizedException', '')), 'NotAuthorizedException'],
  ])('fails a sign-in where the pool asks for %s by its name, without a session check', async (_case, answer, name) => {
    vi.useFakeTimers();
    const { service, cognito } = setUp(fakeUser(answer));

    await expect(service.login('anna', 'Secret-pass1')).rejects.toMatchObject({ name });
    await vi.advanceTimersByTimeAsync(SESSION_CHECK_INTERVAL_MS);
    expect(cognito.refresh).not.toHaveBeenCalled();
  });

  it('answers the demand for a new password with the chosen one', async () => {
    const user = fakeUser((callbacks) => callbacks.newPasswordRequired?.({ email: 'x' }, []));
    const { service } = setUp(user);

    await service.doForcedPasswordChange('anna', 'Temporary-1', 'Chosen-pass2');
    expect(user.completeNewPasswordChallenge).toHaveBeenCalledWith('Chosen-pass2', {}, expect.anything());
  });

  describe('logout', () => {
    it('revokes the session at the pool, then forgets it here without waiting', async () => {
      const { service, user } = setUp();
      await service.logout();

      expect(user.revokeTokens).toHaveBeenCalledTimes(1);
      expect(user.signOut).toHaveBeenCalledWith();
      expect(user.revokeTokens.mock.invocationCallOrder[0]).toBeLessThan(user.signOut.mock.invocationCallOrder[0]);
    });

    it('logs a revocation the pool refuses', async () => {
      const warn = vi.spyOn(log, 'warn').mockImplementation(() => undefined);
      const { service, user } = setUp();
      user.revokeTokens.mockImplementation((callback: (error?: unknown) => void) => callback(new Error('Offline')));

      await service.logout();
      expect(warn).toHaveBeenCalledWith('logout: the session could not be revoked at the pool', expect.any(Error));
      expect(user.signOut).toHaveBeenCalled();
    });

    it('forgets a session that cannot be renewed any more', async () => {
      vi.spyOn(log, 'warn').mockImplementation(() => undefined);
      const { service, cognito, user } = setUp();
      cognito.getSession.mockRejectedValue(poolError('NotAuthorizedException', 'Refresh Token has expired'));

      await service.logout();
      expect(user.revokeTokens).not.toHaveBeenCalled();
      expect(user.signOut).toHaveBeenCalled();
    });

    it('does nothing without a signed-in pool user', async () => {
      const { service, cognito } = setUp();
      cognito.getCurrentUser.mockReturnValue(null);
      await service.logout();
      expect(cognito.getSession).not.toHaveBeenCalled();
    });
  });
});
