import { Component, signal } from '@angular/core';
import { TestBed } from '@angular/core/testing';
import { By } from '@angular/platform-browser';
import { provideRouter, Router, RouterOutlet } from '@angular/router';
import { provideTranslateService, TranslateService } from '@ngx-translate/core';
import { IDBFactory, IDBKeyRange } from 'fake-indexeddb';
import { BehaviorSubject } from 'rxjs';

import { AppConfigService } from '../config/app-config.service';
import { APP_ENVIRONMENT } from '../data/app-environment';
import { LogStorageService } from '../data/app-log/log-storage.service';
import { INDEXED_DB } from '../data/indexed-db';
import { TournamentProcessorService } from '../data/export/tournament-processor.service';
import { PlayerDbLoaderService } from '../data/players/player-db-loader.service';
import { UserSettingsService } from '../data/user-db/user-settings.service';
import { defaultUserSettings, UserSettings } from '../data/user-db/user-settings';
import { AppUpdateBannerComponent } from '../desktop/app-update-banner.component';
import { LoggerFactory } from '../engine/logging/logger-factory';
import { AppComponent } from './app.component';
import { DARK_MODE_CLASS } from './theme/theme.service';

@Component({ template: 'start page' })
class StartPage {}

const OFFERED = ['en', 'de', 'nl', 'it', 'da'].map((code) => ({ code, name: code }));

const config = {
  getSupportedLanguages: () => OFFERED,
  getFeatureFlags: () => ({ forcedLogin: true, syncEnabled: false }),
  getTheme: () => ({ colors: { primary: '#8dbd6b', secondary: '#e16f3d', accentOnDark: '#ffa11b' } }),
  getAppName: () => 'Brackora 3',
  getAppVersion: () => '3.0.0+9',
  getSimpleAppVersion: () => '3.0.0',
  getBuildTime: () => '2026-10-28T09:16:42Z',
  isDevMode: () => false,
  getPlatform: () => 'html',
  getBackendUrl: () => 'http://127.0.0.1:4711/v1',
  getCouchDb: () => 'http://127.0.0.1:4712',
  getLiveResultsUrl: () => 'http://127.0.0.1:4200/results',
  getAnalyticsUrl: () => undefined,
};

let settings: BehaviorSubject<UserSettings>;

function createRoot(browserLanguages: string[] = ['en-US']) {
  vi.spyOn(navigator, 'languages', 'get').mockReturnValue(browserLanguages);
  settings = new BehaviorSubject(defaultUserSettings());
  TestBed.configureTestingModule({
    imports: [AppComponent],
    providers: [
      provideRouter([
        { path: '', component: StartPage },
        { path: 'broken', loadComponent: () => Promise.reject(new Error('chunk not found')) },
      ]),
      provideTranslateService(),
      { provide: AppConfigService, useValue: config },
      { provide: APP_ENVIRONMENT, useValue: { production: true, disableSync: false } },
      { provide: INDEXED_DB, useValue: { indexedDB: new IDBFactory(), IDBKeyRange } },
      { provide: PlayerDbLoaderService, useValue: {} },
      { provide: TournamentProcessorService, useValue: {} },
      {
        provide: UserSettingsService,
        useFactory: () => {
          const current = signal(settings.value);
          settings.subscribe((value) => current.set(value));
          return { userSettings$: settings, userSettings: current };
        },
      },
    ],
  });
  const fixture = TestBed.createComponent(AppComponent);
  fixture.detectChanges();
  return fixture;
}

beforeEach(() => {
  document.body.insertAdjacentHTML('beforeend', '<div id="startscreen"></div>');
  vi.spyOn(console, 'log').mockImplementation(() => undefined);
});

afterEach(() => {
  TestBed.resetTestingModule();
  document.getElementById('startscreen')?.remove();
  document.documentElement.classList.remove(DARK_MODE_CLASS);
  localStorage.clear();
  LoggerFactory.setLogLevel('info');
  vi.useRealTimers();
  vi.restoreAllMocks();
});

async function persistedMessages(): Promise<string[]> {
  const logs = TestBed.inject(LogStorageService);
  await logs.flush();
  return (await logs.exportLogs()).filter((entry) => entry.loggerName === '[AppComponent]').map((entry) => entry.message);
}

// The console lines of the root's logger in the order they were written, without time, level and name.
function printedMessages(): string[] {
  const name = LoggerFactory.toDisplayName('AppComponent');
  return vi
    .mocked(console.log)
    .mock.calls.map(([line]) => String(line))
    .filter((line) => line.includes(name))
    .map((line) => line.slice(line.indexOf(name) + name.length + 1));
}

describe('AppComponent', () => {
  it('shows the update banner above the router outlet', async () => {
    const fixture = createRoot();
    await fixture.whenStable();
    const children = Array.from((fixture.nativeElement as HTMLElement).children).map((child) => child.tagName);
    expect(children.slice(0, 2)).toEqual(['APP-UPDATE-BANNER', 'ROUTER-OUTLET']);
    expect(fixture.debugElement.queryAll(By.directive(AppUpdateBannerComponent)).length).toBe(1);
    expect(fixture.debugElement.queryAll(By.directive(RouterOutlet)).length).toBe(1);
  });

  it.each<[string, string | null, string[], string]>([
    ['a stored language that is not offered gives way to the browser', 'fr', ['de-CH'], 'de'],
    ['the first offered browser language', null, ['pt-BR', 'it'], 'it'],
    ['the stored language', 'nl', ['de-CH'], 'nl'],
    ['the fallback when nothing fits', null, ['pt-BR'], 'en'],
  ])('starts in %s', (_case, stored, browser, expected) => {
    if (stored !== null) localStorage.setItem('qor-language', stored);
    createRoot(browser);
    const translate = TestBed.inject(TranslateService);
    expect(translate.getFallbackLang()).toBe('en');
    expect(translate.getCurrentLang()).toBe(expected);
    expect(localStorage.getItem('qor-language')).toBe(stored);
  });

  it.each<[string, string | undefined, string, string | null]>([
    ['switches to an offered language of the settings and stores it', 'nl', 'nl', 'nl'],
    ['ignores a language that is not offered', 'fr', 'de', null],
    ['ignores settings without a language', undefined, 'de', null],
  ])('%s', (_case, language, current, stored) => {
    createRoot(['de-CH']);
    settings.next({ ...defaultUserSettings(), language });
    expect(TestBed.inject(TranslateService).getCurrentLang()).toBe(current);
    expect(localStorage.getItem('qor-language')).toBe(stored);
  });

  it('follows the theme of the settings', () => {
    createRoot();
    settings.next({ ...defaultUserSettings(), theme: 'dark' });
    expect(document.documentElement.classList.contains(DARK_MODE_CLASS)).toBe(true);
    settings.next({ ...defaultUserSettings(), theme: 'light' });
    expect(document.documentElement.classList.contains(DARK_MODE_CLASS)).toBe(false);
  });

  it('logs the start banner line by line into the persistent log, then the log settings', async () => {
    createRoot();
    const rule = '='.repeat(25);
    expect(printedMessages()).toEqual([
      rule,
      'Brackora 3 Started!',
      rule,
      'Version: 3.0.0+9',
      'Build Time: 2026-10-28T09:16:42Z',
      'Dev Mode: false',
      'Sport: table_soccer',
      'Platform: html',
      'Backend URL: http://127.0.0.1:4711/v1',
      'CouchDB URL: http://127.0.0.1:4712',
      'Live Page: http://127.0.0.1:4200/results',
      'Feature Flags:',
      '  forcedLogin: true',
      '  syncEnabled: false',
      'Database logging initialized {"production":true,"maxLogEntries":5000}',
    ]);
    const withoutValues = (lines: string[]) => lines.map((line) => line.split(' {')[0]).sort();
    expect(withoutValues(await persistedMessages())).toEqual(withoutValues(printedMessages()));
    const [entry] = (await TestBed.inject(LogStorageService).exportLogs()).filter((logged) =>
      logged.message.startsWith('Database logging initialized'),
    );
    expect(JSON.stringify(entry)).toContain('"maxLogEntries":5000');
  });

  it('keeps every logger record in the persistent log from the start', async () => {
    createRoot();
    LoggerFactory.get('RootTest').info('started');
    const logs = TestBed.inject(LogStorageService);
    await logs.flush();
    expect((await logs.exportLogs()).map((entry) => entry.message)).toContain('started');
  });

  it('says so on the console when the log cannot be flushed at the end', async () => {
    const fixture = createRoot();
    const failure = new Error('database closed');
    vi.spyOn(TestBed.inject(LogStorageService), 'flush').mockRejectedValue(failure);
    const error = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    fixture.destroy();
    await vi.waitFor(() => expect(error).toHaveBeenCalledWith('Failed to flush logs on app destroy:', failure));
  });

  it("writes the sport's colours into the style tokens", () => {
    createRoot();
    expect(document.documentElement.style.getPropertyValue('--accent-primary-rgb')).toBe('141, 189, 107');
    expect(document.documentElement.style.getPropertyValue('--accent-on-dark')).toBe('#ffa11b');
  });

  it.each([
    { what: 'has ended', url: '/' },
    { what: 'has failed', url: '/broken' },
  ])('removes the start screen once the first navigation $what', async ({ url }) => {
    vi.useFakeTimers();
    createRoot();
    await TestBed.inject(Router)
      .navigateByUrl(url)
      .catch(() => false);
    expect(document.getElementById('startscreen')).not.toBeNull();

    await vi.advanceTimersByTimeAsync(250);
    expect(document.getElementById('startscreen')).toBeNull();
  });
});
