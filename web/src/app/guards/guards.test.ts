import { Component } from '@angular/core';
import { TestBed } from '@angular/core/testing';
import { CanActivateFn, provideRouter, Router } from '@angular/router';

import { FeatureFlags } from '../../config/app-config';
import { AppConfigService } from '../../config/app-config.service';
import { AppStateService } from '../../data/clock/app-state.service';
import { TabMasterElectionService } from '../../data/tabs/tab-master-election.service';
import { AuthenticationService } from '../../identity/authentication.service';
import { CognitoService } from '../../identity/cognito.service';
import { poolError } from '../../identity/pool-error';
import { STORED_USER_KEY } from '../../identity/stored-user';
import { appReadyGuard } from './app-ready.guard';
import { forcedLoginGuard } from './forced-login.guard';
import { mainTabGuard } from './main-tab.guard';
import { notMainTabGuard } from './not-main-tab.guard';

@Component({ template: '' })
class Page {}

type Session = { groups: string[] } | 'signed out' | 'unreachable' | 'answered by the service worker' | 'refused';

interface Setup {
  mainTab?: boolean | Promise<boolean>;
  flags?: FeatureFlags;
  session?: Session;
  cachedGroups?: string[];
  /** Extra guards of the guarded route, run after the three. */
  extraGuards?: CanActivateFn[];
}

const FORCED: FeatureFlags = { forcedLogin: true };

function userGroups(session: Session): Promise<string[]> {
  switch (session) {
    case 'signed out':
      return Promise.reject(new Error('Not logged in'));
    case 'unreachable':
      return Promise.reject(poolError('NetworkError', 'Network error'));
    case 'answered by the service worker':
      // The worker's "Gateway Timeout" has no error type; the pool client fails reading one.
      return Promise.reject(new TypeError("Cannot read properties of undefined (reading 'split')"));
    case 'refused':
      return Promise.reject(poolError('NotAuthorizedException', 'Refresh Token has been revoked'));
    default:
      return Promise.resolve(session.groups);
  }
}

function setUp({ mainTab = true, flags = FORCED, session = 'signed out', cachedGroups, extraGuards = [] }: Setup) {
  if (cachedGroups) {
    localStorage.setItem(STORED_USER_KEY, JSON.stringify({ _id: 'user-1', username: 'anna', groups: cachedGroups }));
  }
  const initialize = vi.fn(() => Promise.resolve());
  TestBed.configureTestingModule({
    providers: [
      provideRouter([
        { path: '', pathMatch: 'full', redirectTo: 'list' },
        { path: 'not-main-tab', component: Page, canActivate: [notMainTabGuard] },
        { path: 'login', component: Page, canActivate: [mainTabGuard] },
        { path: 'list', component: Page, canActivate: [mainTabGuard, appReadyGuard, forcedLoginGuard, ...extraGuards] },
      ]),
      { provide: TabMasterElectionService, useValue: { isMainTab: () => Promise.resolve(mainTab) } },
      { provide: AppConfigService, useValue: { getFeatureFlags: () => flags } },
      { provide: CognitoService, useValue: { getUserGroups: () => userGroups(session) } },
      { provide: AuthenticationService, useValue: { initialize } },
    ],
  });
  return { router: TestBed.inject(Router), initialize };
}

afterEach(() => {
  TestBed.resetTestingModule();
  localStorage.clear();
  vi.restoreAllMocks();
});

describe('the route guards', () => {
  it.each<[string, Setup, string]>([
    ['the main tab, sign-in not demanded', { flags: {} }, '/list'],
    ['another tab', { mainTab: false, flags: {} }, '/not-main-tab'],
    ['another tab, also signed out', { mainTab: false }, '/not-main-tab'],
    ['signed out', {}, '/login'],
    ['signed in', { session: { groups: [] } }, '/list'],
    [
      'signed in with a demanded group',
      { flags: { ...FORCED, forceLoginGroups: ['orvl', 'pro'] }, session: { groups: ['pro'] } },
      '/list',
    ],
    [
      'signed in without a demanded group',
      { flags: { ...FORCED, forceLoginGroups: ['orvl'] }, session: { groups: ['pro'] } },
      '/login',
    ],
    ['the pool unreachable, a cached user', { session: 'unreachable', cachedGroups: [] }, '/list'],
    ['the pool unreachable, no cached user', { session: 'unreachable' }, '/login'],
    ['the pool offline behind the service worker, a cached user', { session: 'answered by the service worker', cachedGroups: [] }, '/list'],
    [
      'the pool unreachable, a cached user without a demanded group',
      { flags: { ...FORCED, forceLoginGroups: ['orvl'] }, session: 'unreachable', cachedGroups: ['pro'] },
      '/login',
    ],
    [
      'the pool unreachable, a cached user with a demanded group',
      { flags: { ...FORCED, forceLoginGroups: ['orvl'] }, session: 'unreachable', cachedGroups: ['orvl'] },
      '/list',
    ],
    ['the session refused, a cached user', { session: 'refused', cachedGroups: [] }, '/login'],
  ])('%s: "/" ends on %s', async (_case, setup, expected) => {
    vi.spyOn(console, 'log').mockImplementation(() => undefined);
    const { router } = setUp(setup);
    await router.navigateByUrl('/');
    expect(router.url).toBe(expected);
  });

  it('takes the redirect of the first refusing guard, even when a later one answers first', async () => {
    let elected!: (main: boolean) => void;
    const election = new Promise<boolean>((resolve) => (elected = resolve));
    const { router } = setUp({ mainTab: election, extraGuards: [() => TestBed.inject(Router).parseUrl('/login')] });
    const navigation = router.navigateByUrl('/list');
    await new Promise((resolve) => setTimeout(resolve, 20));
    elected(false);
    await navigation;
    expect(router.url).toBe('/not-main-tab');
  });

  it('marks the application ready and starts sign-in once per window, never on the sign-in route', async () => {
    const { router, initialize } = setUp({ flags: {} });
    const appState = TestBed.inject(AppStateService);
    await router.navigateByUrl('/login');
    expect(appState.isApplicationReady).toBe(false);
    expect(initialize).not.toHaveBeenCalled();

    await router.navigateByUrl('/list');
    await router.navigateByUrl('/login');
    await router.navigateByUrl('/list');
    expect(appState.isApplicationReady).toBe(true);
    expect(initialize).toHaveBeenCalledTimes(1);
  });
});
