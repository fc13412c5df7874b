import { DIALOG_DATA, DialogRef } from '@angular/cdk/dialog';
import { ChangeDetectionStrategy, Component, inject } from '@angular/core';
import { toSignal } from '@angular/core/rxjs-interop';
import { TranslatePipe } from '@ngx-translate/core';
import { catchError, of } from 'rxjs';

import { ButtonComponent } from '../../ui-kit/buttons/button.component';
import { DialogActionsComponent } from '../../ui-kit/dialogs/dialog-actions.component';
import { DialogContentComponent } from '../../ui-kit/dialogs/dialog-content.component';
import { DialogHeaderComponent } from '../../ui-kit/dialogs/dialog-header.component';
import { DialogComponent } from '../../ui-kit/dialogs/dialog.component';
import { AccountBackend } from './account-backend';

export interface ShowWebhookErrorsDialogData {
  userId: string;
  webhookId: string;
}

/** A webhook's log lines. */
@Component({
  selector: 'app-show-webhook-errors-dialog',
  imports: [ButtonComponent, DialogActionsComponent, DialogComponent, DialogContentComponent, DialogHeaderComponent, TranslatePipe],
  template: `
    <qor-dialog>
      <qor-dialog-header title="ACCOUNT-HEADER-ADD_WEBHOOK_LOGS" (close)="dialogRef.close()" />
      <qor-dialog-content>
        @if (lines().length > 0) {
          <pre class="logs">{{ lines().join('\n') }}</pre>
        } @else {
          <p class="no-logs">{{ 'ACCOUNT-TEXT-NO_LOGS' | translate }}</p>
        }
      </qor-dialog-content>
      <qor-dialog-actions>
        <qor-button class="close" appearance="primary" color="primary" label="COMMON-BTN-CLOSE" (click)="dialogRef.close()" />
      </qor-dialog-actions>
    </qor-dialog>
  `,
  styles: `
    qor-dialog {
      width: 80vw;
    }

    .logs {
      font-family: monospace;
      white-space: pre-wrap;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class ShowWebhookErrorsDialogComponent {
  private readonly data = inject<ShowWebhookErrorsDialogData>(DIALOG_DATA);
  protected readonly dialogRef = inject(DialogRef);
  protected readonly lines = toSignal(inject(AccountBackend).getLogs(this.data.userId, this.data.webhookId).pipe(catchError(() => of([]))), {
    initialValue: [] as string[],
  });
}
