import { provideHttpClient, withInterceptors } from '@angular/common/http';
import {
  ApplicationConfig,
  inject,
  isDevMode,
  LOCALE_ID,
  provideAppInitializer,
  provideZonelessChangeDetection,
} from '@angular/core';
import { provideRouter } from '@angular/router';
import { provideServiceWorker } from '@angular/service-worker';

import { STAGE_OPTION_RULES } from '../config/stage-option-rules';
import { provideTranslations } from '../config/translations';
import { AppStateService } from '../data/clock/app-state.service';
import { TournamentService } from '../data/tournament/tournament.service';
import { TournamentWizards } from '../data/tournament/tournament-wizards';
import { AppUpdateService } from '../desktop/app-update.service';
import { isDesktop } from '../desktop/desktop-global';
import { provideDiagnostics } from '../diagnostics/provide-diagnostics';
import { engineStageOptionRules } from '../engine/helpers/stage-option-rules';
import { authInterceptor } from '../identity/auth.interceptor';
import { AppEntryNameComponent } from '../tournament/entry-name/entry-name.component';
import { WizzardService } from '../tournament/setup/wizards/wizzard.service';
import { TournamentManagerAccess } from '../tournament/tournament-manager-access';
import { TournamentStatisticsAccess } from '../tournament/tournament-statistics-access';
import { provideDialogDefaults } from '../ui-kit/dialogs/provide-dialog-defaults';
import { EntryNameComponent } from '../ui-kit/tournament/entry-name-component';
import { EntryNameService } from '../ui-kit/tournament/entry-name.service';
import { TournamentProvider } from '../ui-kit/tournament/tournament-provider';
import { appRoutes } from './app.routes';
import { provideGlobalErrorHandler } from './errors/provide-global-error-handler';
import { localeIdFactory } from './locale-id';
import { ResultPageService } from './result-page/result-page.service';

export const appConfig: ApplicationConfig = {
  providers: [
    // Its own window listeners replace the framework's, so that each failure is handled once.
    provideGlobalErrorHandler(),
    provideZonelessChangeDetection(),
    provideRouter(appRoutes),
    provideHttpClient(withInterceptors([authInterceptor])),
    provideTranslations(),
    provideDialogDefaults(),
    { provide: STAGE_OPTION_RULES, useValue: engineStageOptionRules },
    // Every view of this window reads and changes the one open tournament.
    { provide: TournamentProvider, useExisting: TournamentService },
    { provide: TournamentManagerAccess, useExisting: TournamentService },
    { provide: TournamentStatisticsAccess, useExisting: TournamentService },
    { provide: TournamentWizards, useExisting: WizzardService },
    ...provideDiagnostics(),
    { provide: LOCALE_ID, useFactory: localeIdFactory },
    // The main window's names; a display window binds its own.
    EntryNameService,
    { provide: EntryNameComponent, useValue: AppEntryNameComponent },
    // The shell serves the embedded files itself; a development build has no worker manifest. Registered at
    // once: the update check on the start screen waits for the worker, and the application is not stable before.
    provideServiceWorker('ngsw-worker.js', {
      enabled: !isDevMode() && !isDesktop(),
      registrationStrategy: 'registerImmediately',
    }),
    // Creates the page's update service; in a browser build it may reload before the application shows.
    provideAppInitializer(() => inject(AppUpdateService).startUpCheckAndUpdate()),
    // Follows the user from the first sign-in on, so that the account page finds the result page known.
    provideAppInitializer(() => void inject(ResultPageService)),
    // The machine id exists before anything is stored or synchronised, also on routes without the ready guard.
    provideAppInitializer(() => void inject(AppStateService)),
  ],
};
