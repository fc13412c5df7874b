import { DIALOG_DATA, DialogRef } from '@angular/cdk/dialog';
import { ChangeDetectionStrategy, Component, inject, signal } from '@angular/core';
import { toSignal } from '@angular/core/rxjs-interop';
import { FormControl, FormGroup, ReactiveFormsModule, Validators } from '@angular/forms';
import { firstValueFrom, map } from 'rxjs';

import { ButtonComponent } from '../../ui-kit/buttons/button.component';
import { DialogActionsComponent } from '../../ui-kit/dialogs/dialog-actions.component';
import { DialogContentComponent } from '../../ui-kit/dialogs/dialog-content.component';
import { DialogHeaderComponent } from '../../ui-kit/dialogs/dialog-header.component';
import { DialogComponent } from '../../ui-kit/dialogs/dialog.component';
import { TextFieldComponent } from '../../ui-kit/forms/text-field.component';
import { ToastService } from '../../ui-kit/toasts/toast.service';
import { AccountBackend, type NewWebhook } from './account-backend';
import { requestErrorText } from './request-error';
import { webAddressValidator } from './web-address';

export interface AddWebhookDialogData {
  userId: string;
}

/** Creates a webhook: a name, the address it calls and an optional secret sent along. */
@Component({
  selector: 'app-add-webhook-dialog',
  imports: [ButtonComponent, DialogActionsComponent, DialogComponent, DialogContentComponent, DialogHeaderComponent, ReactiveFormsModule, TextFieldComponent],
  template: `
    <qor-dialog>
      <qor-dialog-header title="ACCOUNT-HEADER-ADD_WEBHOOK" (close)="dialogRef.close()" />
      <form [formGroup]="form">
        <qor-dialog-content>
          <qor-text-field class="name" label="ACCOUNT-LABEL-WEBHOOK_NAME" formControlName="name" />
          <qor-text-field class="url" label="ACCOUNT-LABEL-WEBHOOK_URL" formControlName="url" />
          <qor-text-field class="auth-token" type="password" autocomplete="off" label="ACCOUNT-LABEL-WEBHOOK_AUTH_TOKEN" formControlName="authToken" />
        </qor-dialog-content>
        <qor-dialog-actions>
          <qor-button class="cancel" appearance="tertiary" color="tertiary" label="COMMON-BTN-CANCEL" (click)="dialogRef.close()" />
          <qor-button class="create" type="submit" appearance="primary" color="primary" label="ACCOUNT-DIALOG_BTN-CREATE_WEBHOOK" [disabled]="!formValid() || busy()" (click)="create()" />
        </qor-dialog-actions>
      </form>
    </qor-dialog>
  `,
  styles: `
    qor-dialog {
      width: 600px;
    }

    qor-dialog-content {
      display: flex;
      flex-direction: column;
      gap: 12px;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class AddWebhookDialogComponent {
  private readonly data = inject<AddWebhookDialogData>(DIALOG_DATA);
  protected readonly dialogRef = inject(DialogRef);
  private readonly backend = inject(AccountBackend);
  private readonly toasts = inject(ToastService);
  protected readonly form = new FormGroup({
    name: new FormControl('', { nonNullable: true, validators: [Validators.required, Validators.minLength(3)] }),
    url: new FormControl('', { nonNullable: true, validators: [Validators.required, Validators.minLength(3), webAddressValidator] }),
    authToken: new FormControl('', { nonNullable: true, validators: Validators.minLength(6) }),
  });
  protected readonly formValid = toSignal(this.form.statusChanges.pipe(map((status) => status === 'VALID')), { initialValue: false });
  protected readonly busy = signal(false);

  protected async create(): Promise<void> {
    if (this.form.invalid || this.busy()) return;
    const { name, url, authToken } = this.form.getRawValue();
    const webhook: NewWebhook = { name, url, ...(authToken === '' ? {} : { authToken }) };
    this.busy.set(true);
    this.form.disable();
    try {
      await firstValueFrom(this.backend.createWebhook(this.data.userId, webhook));
      this.dialogRef.close();
    } catch (error) {
      this.toasts.errToast('ACCOUNT-SNACKBAR-WEBHOOK_CREATE_ERROR', requestErrorText(error));
      this.form.enable();
    } finally {
      this.busy.set(false);
    }
  }
}
