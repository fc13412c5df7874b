import { DialogRef } from '@angular/cdk/dialog';
import { ChangeDetectionStrategy, Component, inject, signal } from '@angular/core';
import { TranslatePipe } from '@ngx-translate/core';

import { errorToMessage } from '../../engine/helpers/error-to-message';
import { LoggerFactory } from '../../engine/logging/logger-factory';
import { ButtonComponent } from '../../ui-kit/buttons/button.component';
import { DialogActionsComponent } from '../../ui-kit/dialogs/dialog-actions.component';
import { DialogContentComponent } from '../../ui-kit/dialogs/dialog-content.component';
import { DialogHeaderComponent } from '../../ui-kit/dialogs/dialog-header.component';
import { DialogComponent } from '../../ui-kit/dialogs/dialog.component';
import { ToastService } from '../../ui-kit/toasts/toast.service';
import { TournamentFileImport } from './tournament-file-import.service';

/** Brings a tournament file in: dropped on the zone or chosen; closes once a tournament was imported. */
@Component({
  selector: 'app-import-tournament-dialog',
  imports: [
    ButtonComponent,
    DialogActionsComponent,
    DialogComponent,
    DialogContentComponent,
    DialogHeaderComponent,
    TranslatePipe,
  ],
  template: `
    <qor-dialog>
      <qor-dialog-header title="TOURNAMENT_LIST-DIALOG_TITLE-IMPORT_TOURNAMENT" (close)="dialogRef.close()" />
      <qor-dialog-content>
        <div
          class="drop-zone"
          role="button"
          tabindex="0"
          [class.loading]="loading()"
          [class.over]="dragOver()"
          (click)="chooser.click()"
          (keydown.enter)="chooser.click()"
          (dragover)="$event.preventDefault(); dragOver.set(true)"
          (dragleave)="dragOver.set(false)"
          (drop)="dropped($event)"
        >
          @if (loading()) {
            <span class="spinner" aria-hidden="true"></span>
          } @else {
            <span [innerHTML]="'TOURNAMENT_LIST-DIALOG_TEXT-IMPORT_TOURNAMENT' | translate"></span>
          }
        </div>
        <input #chooser class="chooser" type="file" accept=".json,.brkx,.xml" hidden (change)="chosen(chooser)" />
      </qor-dialog-content>
      <qor-dialog-actions>
        <qor-button
          class="cancel"
          appearance="secondary"
          color="tertiary"
          label="COMMON-BTN-CANCEL"
          (click)="dialogRef.close()"
        />
      </qor-dialog-actions>
    </qor-dialog>
  `,
  styles: `
    qor-dialog {
      width: 474px;
    }

    .drop-zone {
      display: flex;
      align-items: center;
      justify-content: center;
      box-sizing: border-box;
      height: 282px;
      padding: 24px;
      border: 2px dashed var(--foreground-fg-lines);
      border-radius: 8px;
      text-align: center;
      cursor: pointer;
    }

    .drop-zone.over,
    .drop-zone:focus-visible {
      border-color: var(--accent-primary, currentColor);
    }

    .drop-zone.loading {
      pointer-events: none;
    }

    .spinner {
      width: 32px;
      height: 32px;
      border: 3px solid var(--foreground-fg-lines);
      border-top-color: var(--accent-primary, currentColor);
      border-radius: 50%;
      animation: turn 1s linear infinite;
    }

    @keyframes turn {
      to {
        transform: rotate(360deg);
      }
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class ImportTournamentDialogComponent {
  protected readonly dialogRef = inject<DialogRef<boolean>>(DialogRef);
  private readonly importer = inject(TournamentFileImport);
  private readonly toasts = inject(ToastService);
  private readonly log = LoggerFactory.get('ImportTournamentDialogComponent');

  protected readonly loading = signal(false);
  protected readonly dragOver = signal(false);

  protected dropped(event: DragEvent): void {
    event.preventDefault();
    this.dragOver.set(false);
    const file = event.dataTransfer?.files[0];
    if (file) void this.import(file);
  }

  protected chosen(input: HTMLInputElement): void {
    const file = input.files?.[0];
    // The same file may be chosen again after a refusal.
    input.value = '';
    if (file) void this.import(file);
  }

  // A refusal leaves the dialog open, so that another file can be chosen.
  private async import(file: File): Promise<void> {
    if (this.loading()) return;
    this.loading.set(true);
    try {
      if (await this.importer.importFile(file)) this.dialogRef.close(true);
    } catch (error: unknown) {
      this.log.error('Error importing tournament', error);
      this.toasts.errToast('TOURNAMENT_LIST-SNACKBAR-IMPORT_ERROR', errorToMessage(error));
    } finally {
      this.loading.set(false);
    }
  }
}
