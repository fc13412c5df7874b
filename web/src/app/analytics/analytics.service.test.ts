import { Component } from '@angular/core';
import { TestBed } from '@angular/core/testing';
import { provideRouter, Router } from '@angular/router';

import { AppConfigService } from '../../config/app-config.service';
import { AnalyticsCommand } from './analytics-queue';
import { AnalyticsService } from './analytics.service';

@Component({ template: '' })
class Page {}

const DIMENSIONS: AnalyticsCommand[] = [
  ['setCustomDimension', 1, 'html'],
  ['setCustomDimension', 2, 'de'],
  ['setCustomDimension', 3, 'table_soccer'],
  ['setCustomDimension', 4, '3.0.0'],
];

function pageView(path: string): AnalyticsCommand[] {
  return [...DIMENSIONS, ['setCustomUrl', `${location.origin}${path}`], ['setDocumentTitle', 'Brackora 3'], ['trackPageView']];
}

function start(analyticsUrl: () => string | undefined): { analytics: AnalyticsService; router: Router } {
  TestBed.configureTestingModule({
    providers: [
      provideRouter([
        { path: 'list', component: Page },
        { path: 'login', component: Page },
        { path: 'account', component: Page, canActivate: [() => TestBed.inject(Router).parseUrl('/login')] },
        { path: ':tournamentId', children: [{ path: 'settings', component: Page }] },
      ]),
      { provide: AppConfigService, useValue: { getAnalyticsUrl: analyticsUrl } },
    ],
  });
  const analytics = TestBed.inject(AnalyticsService);
  analytics.initMain('html', 'de', 'table_soccer', '3.0.0');
  return { analytics, router: TestBed.inject(Router) };
}

const queue = () => (window as unknown as { _paq?: AnalyticsCommand[] })._paq;
const tagScripts = () => Array.from(document.head.querySelectorAll('script')).map((script) => script.src);

beforeEach(() => {
  document.title = 'Brackora 3';
});

afterEach(() => {
  TestBed.resetTestingModule();
  delete (window as unknown as { _paq?: unknown })._paq;
  document.head.querySelectorAll('script').forEach((script) => script.remove());
  vi.restoreAllMocks();
});

describe('AnalyticsService', () => {
  it('sets the tracker up without cookies, then adds the tag script', () => {
    start(() => 'http://stats.test');
    expect(queue()).toEqual([
      ['disableCookies'],
      ['disableAlwaysUseSendBeacon'],
      ['enableLinkTracking'],
      ['setSiteId', '5'],
      ['setTrackerUrl', 'http://stats.test/mtm.html'],
    ]);
    expect(tagScripts()).toEqual(['http://stats.test/mtm.js']);
    expect(document.head.querySelector('script')?.async).toBe(true);
  });

  it('reports the route pattern and never the id', async () => {
    const { router } = start(() => 'http://stats.test');
    queue()!.length = 0;
    await router.navigateByUrl('/qor:abc/settings');
    expect(queue()).toEqual(pageView('/:tournamentId/settings'));
    expect(JSON.stringify(queue())).not.toContain('qor:abc');
  });

  it('reports a redirected navigation as the route first recognised, then the redirect', async () => {
    const { router } = start(() => 'http://stats.test');
    queue()!.length = 0;
    await router.navigateByUrl('/account');
    expect(router.url).toBe('/login');
    expect(queue()).toEqual([...pageView('/account'), ...pageView('/login')]);
  });

  it('sends events, and nothing once destroyed but the events', async () => {
    const { analytics, router } = start(() => 'http://stats.test');
    queue()!.length = 0;
    analytics.trackEvent('Action', 'CreateNewTournamentAction');
    analytics.trackEvent('Action', 'Export', 'json');
    analytics.destroy();
    await router.navigateByUrl('/list');
    expect(queue()).toEqual([
      ['trackEvent', 'Action', 'CreateNewTournamentAction'],
      ['trackEvent', 'Action', 'Export', 'json'],
    ]);
  });

  it.each([
    ['without a server', () => undefined],
    [
      'when the server is no HTTP address',
      () => {
        throw new Error('analyticsUrl is no HTTP or HTTPS address: stats.test');
      },
    ],
  ])('does nothing at all %s', async (_case, analyticsUrl) => {
    vi.spyOn(console, 'error').mockImplementation(() => undefined);
    const { analytics, router } = start(analyticsUrl);
    analytics.trackEvent('Action', 'CreateNewTournamentAction');
    await router.navigateByUrl('/qor:abc/settings');
    expect(queue()).toBeUndefined();
    expect(tagScripts()).toEqual([]);
  });
});
