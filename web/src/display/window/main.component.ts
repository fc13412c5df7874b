import { ChangeDetectionStrategy, Component, DestroyRef, ErrorHandler, inject, signal } from '@angular/core';
import { takeUntilDestroyed } from '@angular/core/rxjs-interop';
import { ActivatedRoute } from '@angular/router';
import { distinctUntilChanged, pairwise, startWith } from 'rxjs';

import { BUILT_IN_SCREEN, BUILT_IN_THEME } from '../../config/display/built-in-display';
import type { DisplayGeneralConfig, DisplayScreen, DisplayState, DisplayTheme } from '../../config/display/qor-display-config';
import { LoggerFactory } from '../../engine/logging/logger-factory';
import { DisplayDataSources } from '../remote/remote-data-sources';
import type { WidgetControlValues } from '../widgets/widget-definition';
import { DisplayTournamentService } from './display-tournament.service';
import { MediaLibraryService } from './media-library.service';
import { ScreenConfigService } from './screen-config.service';
import { ScreenViewComponent } from './screen-view.component';
import { SyncApiService } from './sync-api.service';
import { ThemeConfigService } from './theme-config.service';

/** The display window: draws the chosen screen of what the tournament window sends, full screen on a double click. */
@Component({
  selector: 'display-app-main',
  imports: [ScreenViewComponent],
  template: `
    <display-app-screen-view
      [screenConfig]="screen()"
      [theme]="theme()"
      [attachments]="media.attachments$()"
      [displayWidgetControlValues]="controlValues()"
      [generalConfig]="generalConfig()"
      (onDoubleClick)="toggleFullscreen()"
    />
  `,
  styles: ':host { display: block; position: fixed; inset: 0; }',
  changeDetection: ChangeDetectionStrategy.OnPush,
  host: { '[attr.data-display-id]': 'sync.displayId', '[attr.data-screen-id]': 'screen()._id' },
})
export class MainComponent {
  private readonly log = LoggerFactory.get('MainComponent');
  private readonly screens = inject(ScreenConfigService);
  private readonly themes = inject(ThemeConfigService);
  private readonly tournament = inject(DisplayTournamentService);
  private readonly errors = inject(ErrorHandler);
  protected readonly sync = inject(SyncApiService);
  protected readonly media = inject(MediaLibraryService);

  protected readonly screen = signal<DisplayScreen>(BUILT_IN_SCREEN);
  protected readonly theme = signal<DisplayTheme>(BUILT_IN_THEME);
  protected readonly controlValues = signal<WidgetControlValues>({});
  protected readonly generalConfig = signal<DisplayGeneralConfig>({ resultPageUrl: '' });

  constructor() {
    const route = inject(ActivatedRoute).snapshot;
    const tournamentId = (route.paramMap.get('tournamentId') ?? undefined) || undefined;
    this.sync.state$.pipe(takeUntilDestroyed()).subscribe((state) => state && this.onState(state));
    this.sync.generalConfig$.pipe(takeUntilDestroyed()).subscribe((config) => this.generalConfig.set(config));
    this.screens.screens$.pipe(takeUntilDestroyed()).subscribe(() => this.chooseScreen());
    this.tournament.currentTournamentId$
      .pipe(distinctUntilChanged(), startWith(''), pairwise(), takeUntilDestroyed())
      .subscribe(([before, now]) => {
        if (now) this.chooseScreen();
        else if (before) this.showDefault();
      });
    void this.sync.init(inject(DisplayDataSources).forKey(route.paramMap.get('remote')), tournamentId);
    inject(DestroyRef).onDestroy(() => this.sync.destroy());
  }

  protected toggleFullscreen(): void {
    if (document.fullscreenElement) {
      document.exitFullscreen().catch((error: unknown) => this.log.error('Error closing fullscreen', error));
    } else {
      document.documentElement.requestFullscreen().catch((error: unknown) => this.log.error('Error opening fullscreen', error));
    }
  }

  private onState(state: DisplayState): void {
    this.controlValues.set(state.displayWidgetControlValues ?? {});
    this.chooseScreen();
    try {
      this.theme.set(this.themes.getTheme(state.themeId));
    } catch (error: unknown) {
      this.errors.handleError(error);
    }
  }

  private chooseScreen(): void {
    try {
      this.screen.set(this.screens.getScreen(this.screens.selectedScreenId));
    } catch {
      // An unknown screen leaves the one on view.
    }
  }

  private showDefault(): void {
    try {
      this.screen.set(this.screens.getScreen('default'));
    } catch (error: unknown) {
      this.log.error('Error changing to default screen', error);
    }
  }
}
