import { Dialog } from '@angular/cdk/dialog';
import { ChangeDetectionStrategy, Component, inject, Injector } from '@angular/core';
import { toSignal } from '@angular/core/rxjs-interop';

import { DisplayConfigService } from '../../../config/display/display-config.service';
import type { TournamentDump } from '../../../engine/records/tournament-dump';
import { LoggerFactory } from '../../../engine/logging/logger-factory';
import { ButtonComponent } from '../../../ui-kit/buttons/button.component';
import { DisplayTournamentService } from '../../window/display-tournament.service';
import { MediaLibraryService } from '../../window/media-library.service';
import { ScreenConfigService } from '../../window/screen-config.service';
import { ThemeConfigService } from '../../window/theme-config.service';
import type { ScreenSavedEvent } from '../screen-editor-rules';
import { ScreenEditorComponent } from '../screen-editor.component';
import { LoadConfigDialogComponent } from './load-config-dialog.component';
import { configText, type LoadedConfig } from './load-config-rules';
import { SaveDataDialogComponent } from './save-data-dialog.component';

/** The editor on the shipped configuration and a sample tournament, without a tournament window: JSON in, JSON out. */
@Component({
  selector: 'display-app-standalone-editor',
  imports: [ButtonComponent, ScreenEditorComponent],
  template: `
    <div class="bar">
      <qor-button class="load-config" label="load config" (click)="loadConfig()" />
    </div>
    <display-app-screen-editor
      [screens]="screens()"
      [themes]="themes()"
      [attachments]="media.attachments$()"
      (saveScreens)="onSave($event)"
      (themeChanged)="themeService.applyTheme($event)"
      (resetTheme)="themeService.resetThemes($event)"
    />
  `,
  styles: `
    :host {
      position: fixed;
      inset: 0;
      display: flex;
      flex-direction: column;
      background: var(--background-bg-default);
    }
    .bar {
      padding: 12px 12px 0;
    }
    display-app-screen-editor {
      flex: 1;
      min-height: 0;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class StandaloneEditorComponent {
  private readonly log = LoggerFactory.get('StandaloneEditorComponent');
  private readonly dialog = inject(Dialog);
  private readonly injector = inject(Injector);
  private readonly screenService = inject(ScreenConfigService);
  private readonly tournament = inject(DisplayTournamentService);
  protected readonly themeService = inject(ThemeConfigService);
  protected readonly media = inject(MediaLibraryService);
  protected readonly screens = toSignal(this.screenService.screens$, { initialValue: [] });
  protected readonly themes = toSignal(this.themeService.themes$, { initialValue: [] });
  // The loaded configuration's id, handed out again with the saved one.
  private configId: string | undefined;

  constructor() {
    const shipped = inject(DisplayConfigService).getDisplayConfig();
    this.media.init(shipped._attachments);
    if (this.tournament.currentTournamentId === '') void this.loadSampleTournament();
    this.themeService.loadExternalThemes(shipped.themes);
    this.screenService.loadExternalScreens(shipped.screens);
  }

  protected loadConfig(): void {
    this.dialog.open<LoadedConfig>(LoadConfigDialogComponent).closed.subscribe((config) => config && this.take(config));
  }

  protected onSave(event: ScreenSavedEvent): void {
    this.themeService.loadExternalThemes(event.themes);
    this.screenService.loadExternalScreens(event.screens);
    if (event.source === 'theme') return;
    const text = configText(this.configId, { screens: event.screens, themes: event.themes, _attachments: { ...this.media.getAttachments() } });
    this.dialog.open(SaveDataDialogComponent, { data: text, injector: this.injector });
  }

  private take(config: LoadedConfig): void {
    this.configId = config._id;
    if (config._attachments) this.media.init(config._attachments);
    if (config.themes) this.themeService.loadExternalThemes(config.themes);
    if (config.screens) this.screenService.loadExternalScreens(config.screens);
  }

  private async loadSampleTournament(): Promise<void> {
    try {
      const { default: dump } = await import('./sample-tournament.json');
      this.tournament.loadDump(dump as unknown as TournamentDump);
    } catch (error: unknown) {
      this.log.error('The sample tournament could not be loaded', error);
    }
  }
}
