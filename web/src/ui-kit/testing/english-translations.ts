import { EnvironmentProviders, inject, makeEnvironmentProviders, provideEnvironmentInitializer } from '@angular/core';
import { provideTranslateCompiler, provideTranslateService, TranslateService } from '@ngx-translate/core';
import { TranslateMessageFormatCompiler } from 'ngx-translate-messageformat-compiler';

import sharedEnglish from '../../../assets/i18n/shared/en.json';
import tournamentEnglish from '../../../assets/i18n/tournament/en.json';

/** For tests: the translation service in English with the shipped shared and tournament texts and any extra ones. */
export function provideEnglishTranslations(extra: Record<string, string> = {}): EnvironmentProviders {
  return makeEnvironmentProviders([
    provideTranslateService({ compiler: provideTranslateCompiler(TranslateMessageFormatCompiler) }),
    provideEnvironmentInitializer(() => {
      const translate = inject(TranslateService);
      translate.setTranslation('en', { ...sharedEnglish, ...tournamentEnglish, ...extra });
      translate.use('en');
    }),
  ]);
}
