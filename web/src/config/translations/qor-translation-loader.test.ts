/// <reference types="node" />
import { readFileSync } from 'node:fs';
import { join } from 'node:path';

import { HttpInterceptorFn, provideHttpClient, withInterceptors } from '@angular/common/http';
import { HttpTestingController, provideHttpClientTesting, TestRequest } from '@angular/common/http/testing';
import { TestBed } from '@angular/core/testing';
import { TranslateService, TranslationObject } from '@ngx-translate/core';
import { firstValueFrom } from 'rxjs';

import { provideTranslations } from './provide-translations';
import { QorTranslationLoader } from './qor-translation-loader';
import { TRANSLATION_SOURCE } from './translation-source';

const GERMAN_PETANQUE_PATHS = [
  'i18n/shared/de.json?v=9',
  'i18n/tournament-setup/de.json?v=9',
  'i18n/tournament-list/de.json?v=9',
  'i18n/check-in/de.json?v=9',
  'i18n/tournament/de.json?v=9',
  'i18n/player-db/de.json?v=9',
  'i18n/account/de.json?v=9',
  'i18n/display/de.json?v=9',
  'i18n/sync/de.json?v=9',
  'i18n/error-report/de.json?v=9',
  'i18n/shared/sport-overrides/petanque/de.json?v=9',
];

describe('QorTranslationLoader', () => {
  let http: HttpTestingController;
  const intercepted: string[] = [];
  const recordingInterceptor: HttpInterceptorFn = (request, next) => {
    intercepted.push(request.url);
    return next(request);
  };

  beforeEach(() => {
    intercepted.length = 0;
    TestBed.configureTestingModule({
      providers: [
        provideHttpClient(withInterceptors([recordingInterceptor])),
        provideHttpClientTesting(),
        provideTranslations(),
        QorTranslationLoader,
        { provide: TRANSLATION_SOURCE, useValue: { getSport: () => 'petanque', getBuildNumber: () => 9 } },
      ],
    });
    http = TestBed.inject(HttpTestingController);
  });

  afterEach(() => {
    http.verify();
    vi.restoreAllMocks();
  });

  function load(language: string): Promise<TranslationObject> {
    return firstValueFrom(TestBed.inject(QorTranslationLoader).getTranslation(language));
  }

  it('requests the eleven resources at once, in merge order, past the interceptors', async () => {
    const table = load('de');
    const requests = http.match(() => true);

    expect(requests.map((request) => request.request.urlWithParams)).toEqual(GERMAN_PETANQUE_PATHS);
    expect(requests.every((request) => request.request.method === 'GET')).toBe(true);
    expect(requests.some((request) => request.request.headers.has('Authorization'))).toBe(false);
    expect(intercepted).toEqual([]);
    requests.forEach((request) => request.flush({}));
    expect(await table).toEqual({});
  });

  it('lets a later resource replace the keys of earlier ones, the sport override last', async () => {
    const table = load('en');
    const requests = http.match(() => true);
    requests.forEach((request, index) =>
      request.flush({ [`KEY-${index}`]: `only ${index}`, 'KEY-SHARED': `from ${index}` }),
    );

    const merged = await table;
    expect(merged['KEY-SHARED']).toBe('from 10');
    expect(Object.keys(merged)).toHaveLength(12);
    expect(merged['KEY-0']).toBe('only 0');
  });

  it.each<[string, (request: TestRequest) => void]>([
    ['a missing file', (request) => request.flush('Not found', { status: 404, statusText: 'Not Found' })],
    ['the host page instead of JSON', (request) => request.flush('<!doctype html><html></html>')],
    ['a JSON value that is no table', (request) => request.flush([1, 2])],
    ['a network error', (request) => request.error(new ProgressEvent('error'))],
  ])('counts %s as an empty table and warns', async (_case, fail) => {
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => undefined);
    const table = load('en');
    const requests = http.match(() => true);
    requests.forEach((request, index) => (index === 10 ? fail(request) : request.flush({ [`KEY-${index}`]: 'text' })));

    expect(Object.keys(await table)).toHaveLength(10);
    expect(warn).toHaveBeenCalledTimes(1);
    expect(String(warn.mock.calls[0][0])).toContain('i18n/shared/sport-overrides/petanque/en.json?v=9');
  });

  it('shows the fallback language for a key the current language lacks, and the key when both lack it', async () => {
    const translate = TestBed.inject(TranslateService);
    translate.setFallbackLang('en');
    const english = http.match(() => true);
    english.forEach((request, index) =>
      request.flush(index === 9 ? { 'ERROR_REPORT-TITLE': 'Error report' } : index === 0 ? { FINALS: 'x' } : {}),
    );
    const switched = firstValueFrom(translate.use('da'));
    http.match(() => true).forEach((request, index) => request.flush(index === 0 ? { FINALS: 'Finale' } : {}));
    await switched;

    expect(translate.instant('ERROR_REPORT-TITLE')).toBe('Error report');
    expect(translate.instant('FINALS')).toBe('Finale');
    expect(translate.instant('COMMON-UNKNOWN')).toBe('COMMON-UNKNOWN');
  });

  it('shows the petanque override over the shared text, read from the shipped files', async () => {
    const translate = TestBed.inject(TranslateService);
    const loaded = firstValueFrom(translate.use('en'));
    // The unit tests run from the web workspace; the page's base is the assets folder beside it.
    http.match(() => true).forEach((request) => {
      const file = join('../assets', request.request.url.replace(/\?.*$/, ''));
      request.flush(JSON.parse(readFileSync(file, 'utf8')));
    });
    await loaded;

    const shared = JSON.parse(readFileSync('../assets/i18n/shared/en.json', 'utf8'));
    expect(translate.instant('COMMON-BTN-ADD_COURT')).toBe('Add Terrain');
    expect(shared['COMMON-BTN-ADD_COURT']).not.toBe('Add Terrain');
    expect(translate.instant('FINALS', { denominator: 8 })).toBe('1/8 Finals');
  });

  it('compiles ICU messages with their parameters', async () => {
    const translate = TestBed.inject(TranslateService);
    const loaded = firstValueFrom(translate.use('en'));
    http.match(() => true).forEach((request, index) =>
      request.flush(
        index === 0
          ? {
              SHORT_FINALS: '{denominator, select, 1 {Final} other {1/{denominator}}}',
              PLACES: '{count, plural, one {# place} other {# places}}',
            }
          : {},
      ),
    );
    await loaded;

    expect(translate.instant('SHORT_FINALS', { denominator: 1 })).toBe('Final');
    expect(translate.instant('SHORT_FINALS', { denominator: 4 })).toBe('1/4');
    expect(translate.instant('PLACES', { count: 3 })).toBe('3 places');
  });
});
