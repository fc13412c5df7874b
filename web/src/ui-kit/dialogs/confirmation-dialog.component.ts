import { Dialog, DIALOG_DATA, DialogRef } from '@angular/cdk/dialog';
import { ChangeDetectionStrategy, Component, inject } from '@angular/core';
import { TranslatePipe } from '@ngx-translate/core';

import { ButtonComponent } from '../buttons/button.component';
import { MarkdownComponent } from '../content/markdown.component';
import { ConfirmationDialogData } from './confirmation-dialog-data';
import { SpotlightDialogActionsComponent } from './spotlight-dialog-slots.component';
import { SpotlightDialogComponent } from './spotlight-dialog.component';

/**
 * The confirmation of every destructive action: true from the main button, false from cancel, nothing from the
 * close button or the backdrop. Callers act on true only.
 */
@Component({
  selector: 'qor-confirmation-dialog',
  imports: [ButtonComponent, MarkdownComponent, SpotlightDialogActionsComponent, SpotlightDialogComponent, TranslatePipe],
  template: `
    <qor-spotlight-dialog iconTone="danger" [icon]="data.icon ?? 'warning'" (closeClick)="dialogRef.close()">
      <h2>{{ data.headline | translate: data.headlineParams ?? {} }}</h2>
      <qor-markdown [text]="data.message" [translateParams]="data.messageParams" />
      <qor-spotlight-dialog-actions>
        @if (!data.hideCancelButton) {
          <qor-button
            class="cancel"
            size="large"
            appearance="tertiary"
            color="tertiary"
            tabindex="-1"
            [label]="data.cancelButtonLabel ?? 'COMMON-BTN-CANCEL'"
            (click)="dialogRef.close(false)"
          />
        }
        <qor-button
          class="primary"
          size="large"
          appearance="primary"
          color="error"
          [label]="data.mainButtonLabel"
          (click)="dialogRef.close(true)"
        />
      </qor-spotlight-dialog-actions>
    </qor-spotlight-dialog>
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class ConfirmationDialogComponent {
  protected readonly data = inject<ConfirmationDialogData>(DIALOG_DATA);
  protected readonly dialogRef = inject<DialogRef<boolean>>(DialogRef);
}

/** Opens the confirmation; its `closed` gives true, false or nothing. */
export function openConfirmationDialog(dialog: Dialog, data: ConfirmationDialogData): DialogRef<boolean> {
  return dialog.open<boolean, ConfirmationDialogData>(ConfirmationDialogComponent, { data });
}
