import { Provider } from '@angular/core';

import { AppConfigService } from './app-config.service';
import { PreFlightResult } from './pre-flight';
import { QOR_APP_CONFIG, QOR_BUILD_INFO, QOR_DISPLAY_CONFIG } from './startup-tokens';
import { TRANSLATION_SOURCE } from './translations';

/** Hands the pre-flight's results to the application. */
export function provideStartupValues(result: PreFlightResult): Provider[] {
  return [
    { provide: QOR_APP_CONFIG, useValue: result.appConfig },
    { provide: QOR_BUILD_INFO, useValue: result.buildInfo },
    { provide: QOR_DISPLAY_CONFIG, useValue: result.displayConfig },
    // The translations follow the sport named in the loaded configuration and this build's number.
    { provide: TRANSLATION_SOURCE, useExisting: AppConfigService },
  ];
}
