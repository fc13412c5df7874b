import { inject } from '@angular/core';
import { TranslateService } from '@ngx-translate/core';

import type { LocalizedText } from '../../config/app-config';
import { AppConfigService } from '../../config/app-config.service';

/** Resolves an organisation's texts for the interface language; English while none is set. */
export function localizedTexts(): (text: LocalizedText | undefined) => string {
  const config = inject(AppConfigService);
  const translate = inject(TranslateService);
  return (text) => (text === undefined ? '' : config.resolveLocalized(text, translate.getCurrentLang() || 'en'));
}
