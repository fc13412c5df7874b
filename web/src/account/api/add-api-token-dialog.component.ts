import { DIALOG_DATA, DialogRef } from '@angular/cdk/dialog';
import { ChangeDetectionStrategy, Component, inject, signal } from '@angular/core';
import { toSignal } from '@angular/core/rxjs-interop';
import { FormControl, ReactiveFormsModule, Validators } from '@angular/forms';
import { TranslatePipe } from '@ngx-translate/core';
import { firstValueFrom, map } from 'rxjs';

import { ButtonComponent } from '../../ui-kit/buttons/button.component';
import { IconButtonComponent } from '../../ui-kit/buttons/icon-button.component';
import { DialogActionsComponent } from '../../ui-kit/dialogs/dialog-actions.component';
import { DialogContentComponent } from '../../ui-kit/dialogs/dialog-content.component';
import { DialogHeaderComponent } from '../../ui-kit/dialogs/dialog-header.component';
import { DialogComponent } from '../../ui-kit/dialogs/dialog.component';
import { TextFieldComponent } from '../../ui-kit/forms/text-field.component';
import { ToastService } from '../../ui-kit/toasts/toast.service';
import { AccountBackend } from './account-backend';
import { requestErrorText } from './request-error';

export interface AddApiTokenDialogData {
  userId: string;
}

/** Creates an API token and shows its whole secret this once; the secret lives in this dialog only. */
@Component({
  selector: 'app-add-api-token-dialog',
  imports: [
    ButtonComponent,
    DialogActionsComponent,
    DialogComponent,
    DialogContentComponent,
    DialogHeaderComponent,
    IconButtonComponent,
    ReactiveFormsModule,
    TextFieldComponent,
    TranslatePipe,
  ],
  template: `
    <qor-dialog>
      <qor-dialog-header title="ACCOUNT-HEADER-ADD_API_TOKEN" (close)="close()" />
      @if (token(); as token) {
        <qor-dialog-content>
          <p class="info">{{ 'ACCOUNT-TEXT-API_TOKEN_INFO' | translate }}</p>
          <div class="token-box">
            <code class="token">{{ token }}</code>
            <qor-icon-button class="copy" icon="content_copy" size="medium" (click)="copy(token)" />
          </div>
        </qor-dialog-content>
        <qor-dialog-actions>
          <qor-button class="close" appearance="primary" color="primary" label="COMMON-BTN-CLOSE" (click)="close()" />
        </qor-dialog-actions>
      } @else {
        <form>
          <qor-dialog-content>
            <qor-text-field class="name" label="ACCOUNT-LABEL-API_TOKEN_NAME" [formControl]="name" [autofocus]="true" />
          </qor-dialog-content>
          <qor-dialog-actions>
            <qor-button class="cancel" appearance="tertiary" color="tertiary" label="COMMON-BTN-CANCEL" (click)="close()" />
            <qor-button class="create" type="submit" appearance="primary" color="primary" label="ACCOUNT-DIALOG_BTN-CREATE_API_TOKEN" [disabled]="!nameValid() || busy()" (click)="create()" />
          </qor-dialog-actions>
        </form>
      }
    </qor-dialog>
  `,
  styles: `
    qor-dialog {
      width: 600px;
    }

    .token-box {
      display: flex;
      align-items: center;
      gap: 8px;
      padding: 8px 12px;
      border-radius: 4px;
      background: var(--background-bg-default);
    }

    .token {
      flex: 1;
      font-family: monospace;
      word-break: break-all;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
  host: { '[attr.data-step]': "token() ? 'view' : 'add'" },
})
export class AddApiTokenDialogComponent {
  private readonly data = inject<AddApiTokenDialogData>(DIALOG_DATA);
  private readonly dialogRef = inject(DialogRef);
  private readonly backend = inject(AccountBackend);
  private readonly toasts = inject(ToastService);
  protected readonly name = new FormControl('', { nonNullable: true, validators: [Validators.required, Validators.minLength(3)] });
  protected readonly nameValid = toSignal(this.name.statusChanges.pipe(map((status) => status === 'VALID')), { initialValue: false });
  protected readonly busy = signal(false);
  protected readonly token = signal<string | undefined>(undefined);

  protected async create(): Promise<void> {
    if (this.name.invalid || this.busy()) return;
    this.busy.set(true);
    try {
      const created = await firstValueFrom(this.backend.createApiToken(this.data.userId, this.name.value.trim()));
      this.token.set(created.token);
    } catch (error) {
      this.toasts.errToast('ACCOUNT-SNACKBAR-API_TOKEN_CREATE_ERROR', requestErrorText(error));
    } finally {
      this.busy.set(false);
    }
  }

  protected async copy(token: string): Promise<void> {
    try {
      await navigator.clipboard.writeText(token);
      this.toasts.toast('ACCOUNT-SNACKBAR-API_TOKEN_COPIED');
    } catch {
      // The key alone: the failure's text could carry the token.
      this.toasts.errToast('ACCOUNT-SNACKBAR-API_TOKEN_COPY_ERROR');
    }
  }

  protected close(): void {
    this.token.set(undefined);
    this.dialogRef.close();
  }
}
