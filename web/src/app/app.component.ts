import {
  ChangeDetectionStrategy,
  Component,
  inject,
  Injector,
  OnDestroy,
  OnInit,
  runInInjectionContext,
} from '@angular/core';
import { takeUntilDestroyed } from '@angular/core/rxjs-interop';
import { NavigationEnd, NavigationError, Router, RouterOutlet } from '@angular/router';
import { TranslateService } from '@ngx-translate/core';
import { filter } from 'rxjs';

import { AppConfigService } from '../config/app-config.service';
import { SportService } from '../config/sport-service';
import { LANGUAGE_STORAGE_KEY, setUpLanguages } from '../config/translations';
import { APP_ENVIRONMENT } from '../data/app-environment';
import { LogStorageService } from '../data/app-log/log-storage.service';
import { startPersistentLog } from '../data/app-log/start-persistent-log';
import { TournamentProcessorService } from '../data/export/tournament-processor.service';
import { PlayerDbLoaderService } from '../data/players/player-db-loader.service';
import { startSynchronisation } from '../data/sync/start-synchronisation';
import { UserSettingsService } from '../data/user-db/user-settings.service';
import { AppUpdateBannerComponent } from '../desktop/app-update-banner.component';
import { AppUpdateService } from '../desktop/app-update.service';
import { LoggerFactory } from '../engine/logging/logger-factory';
import { browserLanguages } from '../ui-kit/dates/negotiate-locale';
import { AnalyticsService } from './analytics/analytics.service';
import { startBannerLines } from './start-banner';
import { ThemeService } from './theme/theme.service';

/** The root of every window: the update banner above the routed page. */
@Component({
  selector: 'app-root',
  imports: [AppUpdateBannerComponent, RouterOutlet],
  template: '<app-update-banner /><router-outlet />',
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class AppComponent implements OnInit, OnDestroy {
  private readonly log = LoggerFactory.get('AppComponent');
  private readonly config = inject(AppConfigService);
  private readonly translate = inject(TranslateService);
  private readonly theme = inject(ThemeService);
  private readonly settings = inject(UserSettingsService);
  private readonly analytics = inject(AnalyticsService);
  private readonly logStorage = inject(LogStorageService);
  private readonly production = inject(APP_ENVIRONMENT).production;
  private readonly injector = inject(Injector);

  constructor() {
    // Created here so the player lists follow the user and the replicas, and the tournament list's summaries the
    // stored logs, from the start.
    inject(PlayerDbLoaderService);
    inject(TournamentProcessorService);
    const languages = this.config.getSupportedLanguages();
    setUpLanguages(this.translate, languages, localStorage, browserLanguages());
    this.theme.setPrimaryColors(this.config.getTheme().colors);
    startSynchronisation();

    const updates = inject(AppUpdateService);
    // Also after a failed first navigation, so a page that cannot load does not leave the start screen up.
    inject(Router)
      .events.pipe(
        filter((event) => event instanceof NavigationEnd || event instanceof NavigationError),
        takeUntilDestroyed(),
      )
      .subscribe(() => requestAnimationFrame(() => updates.removeSplashScreen()));

    const codes = languages.map((language) => language.code);
    this.settings.userSettings$.pipe(takeUntilDestroyed()).subscribe(({ theme, language }) => {
      this.theme.applyThemeFromSettings(theme);
      if (language !== undefined && codes.includes(language) && language !== this.translate.getCurrentLang()) {
        this.translate.use(language);
        localStorage.setItem(LANGUAGE_STORAGE_KEY, language);
      }
    });
  }

  ngOnInit(): void {
    const sport = SportService.value;
    this.analytics.initMain(
      this.config.getPlatform(),
      this.translate.getCurrentLang() || 'en',
      sport,
      this.config.getSimpleAppVersion(),
    );
    this.theme.applyThemeFromSettings(this.settings.userSettings().theme);

    LoggerFactory.setLogLevel(this.production ? 'info' : 'debug');
    const { maxLogEntries } = runInInjectionContext(this.injector, startPersistentLog);
    for (const line of startBannerLines(this.config, sport)) this.log.info(line);
    this.log.info('Database logging initialized', { production: this.production, maxLogEntries });
  }

  ngOnDestroy(): void {
    this.analytics.destroy();
    this.logStorage.flush().catch((error: unknown) => console.error('Failed to flush logs on app destroy:', error));
  }
}
