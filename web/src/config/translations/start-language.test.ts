import { TranslateService } from '@ngx-translate/core';

import { fallbackLanguage, setUpLanguages, startLanguage } from './start-language';

const OFFERED = [{ code: 'en' }, { code: 'de' }, { code: 'nl' }];

describe('the start language', () => {
  it.each([
    ['the stored choice', 'nl', ['de-DE'], 'nl'],
    ['the browser language when nothing is stored', null, ['fr-FR', 'de-AT', 'en'], 'de'],
    ['the browser language whatever its case', null, ['DE-ch'], 'de'],
    ['the browser language over a stored code that is not offered', 'it', ['nl-BE'], 'nl'],
    ['the fallback when nothing matches', 'it', ['fr', 'es-ES'], 'en'],
    ['the fallback without browser languages', null, [], 'en'],
  ])('is %s', (_case, stored, browserLanguages, expected) => {
    expect(startLanguage(OFFERED, stored, browserLanguages)).toBe(expected);
  });

  it('is English when the configuration offers no language', () => {
    expect(fallbackLanguage([])).toBe('en');
    expect(startLanguage([], 'de', ['de-DE'])).toBe('en');
    expect(startLanguage([], null, ['en-GB'])).toBe('en');
  });

  it('falls back to the first offered language', () => {
    expect(fallbackLanguage([{ code: 'de' }, { code: 'en' }])).toBe('de');
  });

  it('sets the fallback before it switches to the start language', () => {
    const calls: string[] = [];
    const translate = {
      setFallbackLang: (language: string) => calls.push(`fallback ${language}`),
      use: (language: string) => calls.push(`use ${language}`),
    } as unknown as TranslateService;
    const storage = { getItem: (key: string) => (key === 'qor-language' ? 'de' : null) };

    setUpLanguages(translate, OFFERED, storage, ['nl']);

    expect(calls).toEqual(['fallback en', 'use de']);
  });
});
