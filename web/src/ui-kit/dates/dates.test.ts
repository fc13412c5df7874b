import { Component, signal } from '@angular/core';
import { TestBed } from '@angular/core/testing';
import { provideTranslateService, TranslateService } from '@ngx-translate/core';

import { DateFormatService } from './date-format.service';
import { formatDuration } from './format-duration';
import { negotiateLocale } from './negotiate-locale';
import { QorDatePipe } from './qor-date.pipe';

describe('formatDuration', () => {
  it.each([
    { ms: 0, text: '0s' },
    { ms: 59_000, text: '59s' },
    { ms: 60_000, text: '01m' },
    { ms: 5_000, text: '05s' },
    { ms: 7_200_000, text: '02h' },
    { ms: 90_000_000, text: '1d 01h' },
    { ms: 93_784_000, text: '1d 2h 3m 04s' },
    { ms: 999, text: '0s' },
    { ms: -60_000, text: '0s' },
    { ms: Number.NaN, text: '0s' },
  ])('$ms ms is "$text"', ({ ms, text }) => expect(formatDuration(ms)).toBe(text));
});

describe('negotiateLocale', () => {
  it.each([
    { tag: 'de', candidates: ['de-CH', 'en'], locale: 'de-CH' },
    { tag: 'nl', candidates: ['en-US'], locale: 'nl' },
    { tag: ' EN ', candidates: ['de-DE', ' en-GB '], locale: 'en-GB' },
    { tag: '', candidates: [], locale: 'en-US' },
    { tag: undefined, candidates: [' fr-FR '], locale: 'fr-FR' },
    { tag: '', candidates: [''], locale: 'en-US' },
  ])('$tag among $candidates is $locale', ({ tag, candidates, locale }) =>
    expect(negotiateLocale(tag, candidates)).toBe(locale),
  );
});

describe('DateFormatService', () => {
  const march5 = new Date(2024, 2, 5, 14, 30, 15);

  function setUp(language = 'en') {
    TestBed.configureTestingModule({ providers: [provideTranslateService()] });
    const translate = TestBed.inject(TranslateService);
    translate.use(language);
    return { dates: TestBed.inject(DateFormatService), translate };
  }

  afterEach(() => {
    vi.restoreAllMocks();
    vi.useRealTimers();
  });

  it.each([
    { what: 'the empty text', value: '' },
    { what: 'nothing', value: undefined },
    { what: 'null', value: null },
    { what: 'a text that is no date', value: 'yesterday' },
  ])('formats $what as the empty text', ({ value }) => {
    const { dates } = setUp();
    expect(dates.format(value)).toBe('');
    if (value !== undefined) expect(dates.formatDate('yyyy-MM-dd', value as unknown as string)).toBe('');
  });

  it('formatDate without a date formats the present moment', () => {
    vi.useFakeTimers({ now: march5 });
    expect(setUp().dates.formatDate('yyyy-MM-dd HH:mm')).toBe('2024-03-05 14:30');
  });

  it.each([
    { language: 'en', kind: 'date' as const, text: 'Mar 5, 2024' },
    { language: 'en', kind: 'time' as const, text: '2:30 PM' },
    { language: 'de', kind: 'dateTime' as const, text: '05.03.2024, 14:30' },
    { language: 'de', kind: 'dateTimeSeconds' as const, text: '05.03.2024, 14:30:15' },
  ])('formats a date as $kind in $language', ({ language, kind, text }) => {
    const { dates } = setUp(language);
    expect(dates.format(march5, kind).replace(/\u202f/g, ' ')).toBe(text);
    expect(dates.format(march5.getTime(), kind).replace(/\u202f/g, ' ')).toBe(text);
  });

  it.each([
    { language: 'en', pattern: 'yyyy-MM-dd', text: '2024-03-05' },
    { language: 'de', pattern: 'yyyy-MM-dd', text: '2024-03-05' },
    { language: 'en', pattern: 'PPp', text: 'Mar 5, 2024, 2:30 PM' },
    { language: 'de', pattern: 'PPp', text: '5. März 2024 14:30' },
  ])('formatDate "$pattern" in $language', ({ language, pattern, text }) => {
    const { dates } = setUp(language);
    expect(dates.formatDate(pattern, march5)).toBe(text);
  });

  it('keeps one platform formatter per locale and kind, and follows the language', () => {
    const { dates, translate } = setUp();
    const PlatformFormat = Intl.DateTimeFormat;
    const created = vi
      .spyOn(Intl, 'DateTimeFormat')
      .mockImplementation(function (this: unknown, ...args: ConstructorParameters<typeof PlatformFormat>) {
        return new PlatformFormat(...args);
      } as unknown as typeof PlatformFormat);
    dates.format(march5);
    dates.format(march5);
    dates.format(march5, 'time');
    expect(created).toHaveBeenCalledTimes(2);

    translate.use('nl');
    expect(dates.dateLocale()).toBe('nl');
    expect(dates.format(march5)).toBe('5 mrt 2024');
    expect(created).toHaveBeenCalledTimes(3);
  });

  it('falls back to "en-US" for a locale the platform refuses', () => {
    const { dates, translate } = setUp();
    translate.use('x-!!');
    expect(dates.format(march5)).toBe('Mar 5, 2024');
  });

  it('qorDate formats in templates and follows a language change', async () => {
    @Component({ imports: [QorDatePipe], template: `{{ day() | qorDate }} / {{ day() | qorDate: 'time' }}` })
    class DateHost {
      readonly day = signal(march5);
    }
    const { translate } = setUp();
    const fixture = TestBed.createComponent(DateHost);
    await fixture.whenStable();
    const element = fixture.nativeElement as HTMLElement;
    expect(element.textContent?.replace(/\u202f/g, ' ')).toBe('Mar 5, 2024 / 2:30 PM');

    translate.use('de');
    await fixture.whenStable();
    expect(element.textContent).toBe('05.03.2024 / 14:30');
  });
});
