import type { EnvironmentProviders } from '@angular/core';

import displayEnglish from '../../../../assets/i18n/display/en.json';
import { provideEnglishTranslations } from '../../../ui-kit/testing/english-translations';

/** For widget tests: the English texts of the shared, tournament and display files. */
export function provideDisplayTranslations(): EnvironmentProviders {
  return provideEnglishTranslations(displayEnglish);
}
