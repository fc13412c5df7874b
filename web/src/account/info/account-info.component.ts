import { ChangeDetectionStrategy, Component, effect, inject, signal } from '@angular/core';
import { takeUntilDestroyed, toSignal } from '@angular/core/rxjs-interop';
import { FormControl, FormGroup, ReactiveFormsModule, Validators } from '@angular/forms';
import { map } from 'rxjs';

import { AuthenticationService } from '../../identity/authentication.service';
import { ButtonComponent } from '../../ui-kit/buttons/button.component';
import { FormAreaComponent } from '../../ui-kit/forms/form-area.component';
import { TextFieldComponent } from '../../ui-kit/forms/text-field.component';
import { passwordMatch } from './password-match';

const filled = () => new FormControl('', { nonNullable: true, validators: Validators.required });

/** The account's name and e-mail address, and the change of its password. */
@Component({
  selector: 'app-account-info',
  imports: [ButtonComponent, FormAreaComponent, ReactiveFormsModule, TextFieldComponent],
  template: `
    <qor-form-area headline="ACCOUNT-FORM_HEADER-ACCOUNT">
      <qor-text-field class="username" label="ACCOUNT-FORM_LABEL-USER_USERNAME" [formControl]="username" />
      <qor-text-field class="email" label="ACCOUNT-FORM_LABEL-USER_EMAIL" [formControl]="email" />
    </qor-form-area>
    <form [formGroup]="password">
      <qor-form-area headline="ACCOUNT-FORM_HEADER-PASSWORD">
        <qor-text-field class="current" type="password" autocomplete="current-password" label="ACCOUNT-FORM_LABEL-USER_CURRENT_PASSWORD" formControlName="currentPassword" />
        <qor-text-field class="new" type="password" autocomplete="new-password" label="ACCOUNT-FORM_LABEL-USER_NEW_PASSWORD" formControlName="newPassword" />
        <qor-text-field class="repeat" type="password" autocomplete="new-password" label="ACCOUNT-FORM_LABEL-USER_NEW_PASSWORD_REPEAT" formControlName="newPasswordRepeat" />
        <qor-button class="change-password" type="submit" appearance="primary" color="primary" label="ACCOUNT-FORM_BTN-CHANGE_PASSWORD" [disabled]="!allFilled() || busy()" (click)="changePassword()" />
      </qor-form-area>
    </form>
  `,
  styles: `
    :host {
      display: flex;
      flex-direction: column;
      gap: 24px;
      width: 600px;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class AccountInfoComponent {
  private readonly authentication = inject(AuthenticationService);
  protected readonly username = new FormControl({ value: '', disabled: true }, { nonNullable: true });
  protected readonly email = new FormControl({ value: '', disabled: true }, { nonNullable: true });
  protected readonly password = new FormGroup({
    currentPassword: filled(),
    newPassword: filled(),
    newPasswordRepeat: new FormControl('', { nonNullable: true, validators: [Validators.required, passwordMatch] }),
  });
  protected readonly allFilled = toSignal(this.password.valueChanges.pipe(map(() => this.everyFieldFilled())), { initialValue: false });
  protected readonly busy = signal(false);

  constructor() {
    effect(() => {
      const user = this.authentication.user();
      this.username.setValue(user?.username ?? '');
      this.email.setValue(user?.email ?? '');
    });
    this.password.controls.newPassword.valueChanges
      .pipe(takeUntilDestroyed())
      .subscribe(() => this.password.controls.newPasswordRepeat.updateValueAndValidity({ emitEvent: false }));
  }

  protected async changePassword(): Promise<void> {
    if (!this.authentication.user() || !this.everyFieldFilled()) return;
    const repeat = this.password.controls.newPasswordRepeat;
    if (repeat.hasError('passwordMismatch')) {
      // A differing repetition is shown on its field, and nothing is sent.
      repeat.markAsDirty();
      repeat.markAsTouched();
      return;
    }
    const { currentPassword, newPassword } = this.password.getRawValue();
    this.busy.set(true);
    this.password.disable();
    try {
      if (await this.authentication.changePassword(currentPassword, newPassword)) this.password.reset();
    } finally {
      this.password.enable();
      this.busy.set(false);
    }
  }

  private everyFieldFilled(): boolean {
    return Object.values(this.password.getRawValue()).every((value) => value !== '');
  }
}
