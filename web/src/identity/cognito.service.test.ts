import { TestBed } from '@angular/core/testing';

import { AwsAuthConfig } from '../config/app-config';
import { AppConfigService } from '../config/app-config.service';
import { LoggerFactory } from '../engine/logging/logger-factory';
import { CognitoService } from './cognito.service';

const CLIENT_ID = 'testclient';

function service(auth: Partial<AwsAuthConfig> = {}): CognitoService {
  const Auth = { region: 'eu-central-1', identityPoolId: '', userPoolId: 'eu-central-1_TestPool', clientId: CLIENT_ID };
  TestBed.configureTestingModule({
    providers: [{ provide: AppConfigService, useValue: { getAwsConfig: () => ({ Auth: { ...Auth, ...auth } }) } }],
  });
  return TestBed.inject(CognitoService);
}

function token(payload: Record<string, unknown>): string {
  const part = (value: unknown) => btoa(JSON.stringify(value)).replaceAll('=', '');
  return `${part({ alg: 'none' })}.${part(payload)}.signature`;
}

// The session as the pool client keeps it in localStorage after a sign-in.
function storeSession(username: string, idClaims: Record<string, unknown>, expiresIn = 3600): void {
  const now = Math.floor(Date.now() / 1000);
  const prefix = `CognitoIdentityServiceProvider.${CLIENT_ID}`;
  localStorage.setItem(`${prefix}.LastAuthUser`, username);
  localStorage.setItem(`${prefix}.${username}.idToken`, token({ ...idClaims, iat: now, exp: now + expiresIn }));
  localStorage.setItem(`${prefix}.${username}.accessToken`, token({ username, iat: now, exp: now + expiresIn }));
  localStorage.setItem(`${prefix}.${username}.refreshToken`, 'refresh-token');
  localStorage.setItem(`${prefix}.${username}.clockDrift`, '0');
}

afterEach(() => {
  localStorage.clear();
  vi.restoreAllMocks();
});

describe('CognitoService', () => {
  it.each(['http://pool.example.org/', 'http://10.0.0.8:4710/'])(
    'refuses a pool address that would carry tokens in the clear (%s) when the pool is first used',
    (endpoint) => {
      const cognito = service({ endpoint });
      expect(() => cognito.getUserPool()).toThrow('must use HTTPS, or HTTP on a loopback address');
      expect(() => cognito.getCurrentUser()).toThrow('must use HTTPS');
    },
  );

  it('gives the pool the configured ids and address', () => {
    const pool = service({ endpoint: 'http://127.0.0.1:4710/' }).getUserPool();
    expect(pool.getUserPoolId()).toBe('eu-central-1_TestPool');
    expect(pool.getClientId()).toBe(CLIENT_ID);
  });

  it('fails without a signed-in user, and says so as a warning', async () => {
    const warn = vi.spyOn(LoggerFactory.get('CognitoService'), 'warn').mockImplementation(() => undefined);
    const cognito = service();
    await expect(cognito.getAccessToken()).rejects.toThrow('Not logged in');
    expect(warn).toHaveBeenCalledWith('getSession: Not logged in');

    await cognito.refresh();
    expect(warn).toHaveBeenLastCalledWith("CognitoService: Can't refresh. There is no user");
  });

  it('reads the tokens and the groups of a stored session without asking the pool', async () => {
    storeSession('anna', { sub: 'sub-anna', 'cognito:groups': ['pro', 'admin'] });
    const cognito = service();

    expect(await cognito.getUserGroups()).toEqual(['pro', 'admin']);
    const stored = localStorage.getItem(`CognitoIdentityServiceProvider.${CLIENT_ID}.anna.accessToken`);
    expect(await cognito.getAccessToken()).toBe(stored);
    expect((await cognito.getSession()).user.getUsername()).toBe('anna');
  });

  it('gives no groups for an id token without the claim', async () => {
    storeSession('anna', { sub: 'sub-anna' });
    expect(await service().getUserGroups()).toEqual([]);
  });
});
