import { provideHttpClient } from '@angular/common/http';
import {
  ApplicationConfig,
  inject,
  isDevMode,
  provideAppInitializer,
  provideBrowserGlobalErrorListeners,
  provideZonelessChangeDetection,
} from '@angular/core';
import { provideRouter } from '@angular/router';
import { provideServiceWorker } from '@angular/service-worker';

import { STAGE_OPTION_RULES } from '../config/stage-option-rules';
import { provideTranslations } from '../config/translations';
import { AppUpdateService } from '../desktop/app-update.service';
import { isDesktop } from '../desktop/desktop-global';
import { engineStageOptionRules } from '../engine/helpers/stage-option-rules';
import { appRoutes } from './app.routes';

export const appConfig: ApplicationConfig = {
  providers: [
    provideBrowserGlobalErrorListeners(),
    provideZonelessChangeDetection(),
    provideRouter(appRoutes),
    provideHttpClient(),
    provideTranslations(),
    { provide: STAGE_OPTION_RULES, useValue: engineStageOptionRules },
    // The shell serves the embedded files itself; a development build has no worker manifest. Registered at
    // once: the update check on the start screen waits for the worker, and the application is not stable before.
    provideServiceWorker('ngsw-worker.js', {
      enabled: !isDevMode() && !isDesktop(),
      registrationStrategy: 'registerImmediately',
    }),
    // Creates the page's update service; in a browser build it may reload before the application shows.
    provideAppInitializer(() => inject(AppUpdateService).startUpCheckAndUpdate()),
  ],
};
