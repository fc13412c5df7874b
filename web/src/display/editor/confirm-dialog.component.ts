import { DialogRef } from '@angular/cdk/dialog';
import { ChangeDetectionStrategy, Component, inject } from '@angular/core';

import { ButtonComponent } from '../../ui-kit/buttons/button.component';
import { DialogComponent } from '../../ui-kit/dialogs/dialog.component';

/** "Are you sure?": true only from "Yes". */
@Component({
  selector: 'display-app-confirm-dialog',
  imports: [ButtonComponent, DialogComponent],
  template: `
    <qor-dialog>
      <div class="body">
        <p>Are you sure?</p>
        <div class="actions">
          <qor-button class="no" label="No" (click)="dialogRef.close(false)" />
          <qor-button class="yes" label="Yes" (click)="dialogRef.close(true)" />
        </div>
      </div>
    </qor-dialog>
  `,
  styleUrl: './editor-dialog.css',
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class ConfirmDialogComponent {
  protected readonly dialogRef = inject<DialogRef<boolean>>(DialogRef);
}
