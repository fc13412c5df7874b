import { Dialog } from '@angular/cdk/dialog';
import { ChangeDetectionStrategy, Component, DestroyRef, inject } from '@angular/core';
import { toSignal } from '@angular/core/rxjs-interop';
import { firstValueFrom } from 'rxjs';

import type { DisplayScreen, DisplayTheme } from '../../config/display/qor-display-config';
import { LoggerFactory } from '../../engine/logging/logger-factory';
import { BroadcastChannelAdapter } from '../protocol/broadcast-channel-adapter';
import { MediaLibraryService } from '../window/media-library.service';
import { ScreenConfigService } from '../window/screen-config.service';
import { SyncApiService } from '../window/sync-api.service';
import { ThemeConfigService } from '../window/theme-config.service';
import { type SaveScreenDialogData, SaveScreenDialogComponent } from './save-screen-dialog.component';
import type { SaveScreenResult } from './save-screen-rules';
import type { ScreenSavedEvent } from './screen-editor-rules';
import { ScreenEditorComponent } from './screen-editor.component';

/** The live editor: the user's screens from the tournament window, saved back through it to every display. */
@Component({
  selector: 'display-app-edit',
  imports: [ScreenEditorComponent],
  template: `
    <display-app-screen-editor
      [screens]="screens()"
      [themes]="themes()"
      [attachments]="media.attachments$()"
      (saveScreens)="onSave($event)"
      (themeChanged)="themeService.applyTheme($event)"
      (resetTheme)="onResetTheme($event)"
    />
  `,
  styles: ':host { display: block; position: fixed; inset: 0; }',
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class EditComponent {
  private readonly log = LoggerFactory.get('EditComponent');
  private readonly sync = inject(SyncApiService);
  private readonly screenService = inject(ScreenConfigService);
  private readonly dialog = inject(Dialog);
  protected readonly themeService = inject(ThemeConfigService);
  protected readonly media = inject(MediaLibraryService);
  protected readonly screens = toSignal(this.screenService.screens$, { initialValue: [] });
  protected readonly themes = toSignal(this.themeService.themes$, { initialValue: [] });

  constructor() {
    void this.sync.passiveInit(inject(BroadcastChannelAdapter));
    inject(DestroyRef).onDestroy(() => this.sync.destroy());
  }

  protected async onSave(event: ScreenSavedEvent): Promise<void> {
    const screen = event.screens.find((candidate) => candidate._id === event.currentScreenId);
    const theme = event.themes.find((candidate) => candidate._id === event.currentThemeId);
    if (!screen) return this.log.error('Could not find screen with id in ScreenSavedEvent', event.currentScreenId);
    if (!theme) return this.log.error('Could not find theme with id in ThemeSavedEvent', event.currentThemeId);
    if (event.source === 'theme') return this.saveTheme(theme);
    const result = await this.askHowToSave(screen);
    if (!result) return;
    if (result.action === 'override') this.screenService.saveScreen(screen);
    else this.screenService.addScreen({ ...screen, name: result.name });
    this.sendConfig();
    this.saveTheme(theme);
  }

  protected onResetTheme(themeId: string): void {
    this.themeService.resetThemes(themeId);
    try {
      this.saveTheme(this.themeService.getTheme(themeId));
    } catch (error: unknown) {
      this.log.error('The theme could not be reset', error);
    }
  }

  private askHowToSave(screen: DisplayScreen): Promise<SaveScreenResult | undefined> {
    const ref = this.dialog.open<SaveScreenResult, SaveScreenDialogData>(SaveScreenDialogComponent, { data: { screenName: screen.name } });
    return firstValueFrom(ref.closed);
  }

  private saveTheme(theme: DisplayTheme): void {
    this.themeService.saveTheme(theme, true);
    this.sendConfig();
  }

  private sendConfig(): void {
    this.sync.updateDisplayConfig({
      _id: 'display-config',
      screens: this.screenService.listScreens(),
      themes: this.themeService.listThemes(),
      _attachments: { ...this.media.getAttachments() },
    });
  }
}
