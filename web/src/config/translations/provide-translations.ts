import { EnvironmentProviders, makeEnvironmentProviders, provideEnvironmentInitializer } from '@angular/core';
import { provideTranslateCompiler, provideTranslateLoader, provideTranslateService } from '@ngx-translate/core';
import { TranslateMessageFormatCompiler } from 'ngx-translate-messageformat-compiler';

import { QorTranslationLoader } from './qor-translation-loader';
import { registerLocales } from './registered-locales';

/** The translation service with the merged-file loader and ICU messages; needs a `TRANSLATION_SOURCE` provider. */
export function provideTranslations(): EnvironmentProviders {
  return makeEnvironmentProviders([
    provideEnvironmentInitializer(registerLocales),
    provideTranslateService({
      loader: provideTranslateLoader(QorTranslationLoader),
      compiler: provideTranslateCompiler(TranslateMessageFormatCompiler),
    }),
  ]);
}
