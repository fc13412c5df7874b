import { HttpClient, provideHttpClient, withInterceptors } from '@angular/common/http';
import { HttpTestingController, provideHttpClientTesting } from '@angular/common/http/testing';
import { signal } from '@angular/core';
import { TestBed } from '@angular/core/testing';
import { firstValueFrom } from 'rxjs';

import { authInterceptor } from './auth.interceptor';
import { AuthenticationService } from './authentication.service';
import { CognitoService } from './cognito.service';
import { User } from './user';

function setUp(getAccessToken: () => Promise<string>, overriden = false) {
  const user = signal<Partial<User> | undefined>({ _id: 'acted-for' });
  TestBed.configureTestingModule({
    providers: [
      provideHttpClient(withInterceptors([authInterceptor])),
      provideHttpClientTesting(),
      { provide: CognitoService, useValue: { getAccessToken: vi.fn(getAccessToken) } },
      { provide: AuthenticationService, useValue: { user, userIdOverriden: signal(overriden) } },
    ],
  });
  return {
    http: TestBed.inject(HttpClient),
    backend: TestBed.inject(HttpTestingController),
    cognito: TestBed.inject(CognitoService),
    user,
  };
}

// The token arrives in a later microtask; a macrotask comes after all of them.
const tokenHandedOver = () => new Promise((resolve) => setTimeout(resolve));

const TOKEN = 'eyJraWQiOiJ0ZXN0In0.eyJzdWIiOiJhbm5hIn0.c2lnbmF0dXJl';

afterEach(() => TestBed.inject(HttpTestingController).verify());

describe('AuthInterceptor', () => {
  it('lets a request without the marker pass unchanged, without asking for a token', async () => {
    const { http, backend, cognito } = setUp(() => Promise.resolve(TOKEN));
    const answer = firstValueFrom(http.get('/public', { headers: { 'x-other': '1' } }));

    const request = backend.expectOne('/public');
    expect(request.request.headers.keys()).toEqual(['x-other']);
    request.flush({ ok: true });
    expect(await answer).toEqual({ ok: true });
    expect(cognito.getAccessToken).not.toHaveBeenCalled();
  });

  it.each([
    ['not overridden', false, undefined],
    ['overridden', true, 'acted-for'],
  ])('replaces the marker by the raw access token, %s', async (_case, overriden, overrideHeader) => {
    const { http, backend } = setUp(() => Promise.resolve(TOKEN), overriden);
    const answer = firstValueFrom(http.post('/private', {}, { headers: { auth: 'true', 'x-other': '1' } }));

    await tokenHandedOver();
    const request = backend.expectOne('/private');
    const headers = request.request.headers;
    expect(headers.has('auth')).toBe(false);
    expect(headers.get('Authorization')).toBe(TOKEN);
    expect(headers.get('x-other')).toBe('1');
    expect(headers.get('x-qor-user-id-override') ?? undefined).toBe(overrideHeader);
    request.flush({});
    await answer;
  });

  it('sends no override header while no user is shown', async () => {
    const { http, backend, user } = setUp(() => Promise.resolve(TOKEN), true);
    user.set(undefined);
    const answer = firstValueFrom(http.get('/private', { headers: { auth: 'true' } }));

    await tokenHandedOver();
    const request = backend.expectOne('/private');
    expect(request.request.headers.has('x-qor-user-id-override')).toBe(false);
    request.flush({});
    await answer;
  });

  it('fails the request unsent when there is no token', async () => {
    const { http, backend } = setUp(() => Promise.reject(new Error('Not logged in')));

    await expect(firstValueFrom(http.get('/private', { headers: { auth: 'true' } }))).rejects.toThrow('Not logged in');
    backend.expectNone('/private');
  });

  it('asks for the token once per request, when the request is sent', async () => {
    const { http, backend, cognito } = setUp(() => Promise.resolve(TOKEN));
    const request = http.get('/private', { headers: { auth: 'true' } });
    expect(cognito.getAccessToken).not.toHaveBeenCalled();

    const answers = Promise.all([firstValueFrom(request), firstValueFrom(request)]);
    await tokenHandedOver();
    const sent = backend.match('/private');
    expect(sent).toHaveLength(2);
    sent.forEach((each) => each.flush('x'));
    await answers;
    expect(cognito.getAccessToken).toHaveBeenCalledTimes(2);
  });
});
