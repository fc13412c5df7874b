import { ChangeDetectionStrategy, Component, ErrorHandler, inject, signal } from '@angular/core';

import { HeaderComponent } from '../../app/shell/header.component';
import { DisplayConfigService } from '../../config/display/display-config.service';
import { openDisplayWindow } from '../../desktop/display-window';
import { saveFile } from '../../desktop/save-file';
import { TournamentOverflowMenuComponent } from '../../tournament/tournament-overflow-menu.component';
import { ButtonComponent } from '../../ui-kit/buttons/button.component';
import { IconButtonComponent } from '../../ui-kit/buttons/icon-button.component';
import { HeaderActionsComponent } from '../../ui-kit/layout/header-slots.component';
import { ProDisplayService } from '../pro-display.service';
import { SimpleDisplayManagerComponent } from './simple-display-manager.component';

/** The tournament's displays page: opens the display window and sets what every display shows. */
@Component({
  selector: 'app-manage-displays',
  imports: [
    ButtonComponent,
    HeaderActionsComponent,
    HeaderComponent,
    IconButtonComponent,
    SimpleDisplayManagerComponent,
    TournamentOverflowMenuComponent,
  ],
  template: `
    <qor-header headline="DISPLAY-HEADER-SCREENS">
      <qor-header-actions>
        <app-tournament-overflow-menu />
        @if (altHeld()) {
          <qor-icon-button class="upload" icon="upload" size="medium" (click)="chooser.click()" />
          <qor-icon-button class="download" icon="download" size="medium" (click)="download()" />
        }
        <qor-button class="open-display" appearance="primary" icon="tv" label="DISPLAY-BTN_LABEL-OPEN_DISPLAY" (click)="openDisplay()" />
      </qor-header-actions>
      <input #chooser class="config-file" type="file" accept=".json" hidden (change)="upload(chooser)" />
      <app-simple-display-manager class="page" />
    </qor-header>
  `,
  styles: `
    .page {
      padding: 24px;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
  host: {
    '(window:keydown)': 'altChanged($event)',
    '(window:keyup)': 'altChanged($event)',
    '(window:blur)': 'altHeld.set(false)',
  },
})
export class ManageDisplaysComponent {
  private readonly displays = inject(ProDisplayService);
  private readonly shipped = inject(DisplayConfigService);
  private readonly errors = inject(ErrorHandler);
  protected readonly altHeld = signal(false);

  protected altChanged(event: KeyboardEvent): void {
    this.altHeld.set(event.type === 'keydown' ? event.altKey || event.key === 'Alt' : event.altKey && event.key !== 'Alt');
  }

  protected openDisplay(): Promise<void> {
    return openDisplayWindow();
  }

  protected async download(): Promise<void> {
    const text = JSON.stringify(this.shipped.getDisplayConfig(), null, 2);
    await saveFile(new Blob([text], { type: 'text/plain;charset=utf-8' }), `display-config-${new Date().toISOString()}.json`);
  }

  /** The chosen file, checked and stored as the user's configuration; a refused one shows why and changes nothing. */
  protected async upload(chooser: HTMLInputElement): Promise<void> {
    const file = chooser.files?.[0];
    chooser.value = '';
    if (!file) return;
    try {
      await this.displays.storeDisplayConfig(JSON.parse(await file.text()));
    } catch (error: unknown) {
      this.errors.handleError(error);
    }
  }
}
