import { formatNumber, getLocaleId } from '@angular/common';
import { TestBed } from '@angular/core/testing';

import { provideTranslations } from './provide-translations';
import { TRANSLATION_SOURCE } from './translation-source';

describe('the registered locales', () => {
  beforeEach(() => {
    TestBed.configureTestingModule({
      providers: [
        provideTranslations(),
        { provide: TRANSLATION_SOURCE, useValue: { getSport: () => 'table_soccer', getBuildNumber: () => 9 } },
      ],
    });
    // Creating the injector runs the environment initializers, as the application start does.
    TestBed.inject(TRANSLATION_SOURCE);
  });

  it.each(['da', 'de', 'en', 'fr', 'es', 'it', 'nl', 'pt', 'ru', 'ja', 'zh'])('include %s', (locale) => {
    expect(getLocaleId(locale)).toBe(locale);
  });

  it('format numbers by the locale even without a translation', () => {
    expect(formatNumber(1234.5, 'de')).toBe('1.234,5');
    expect(formatNumber(1234.5, 'fr')).toBe('1\u202f234,5');
  });
});
