import { DialogRef } from '@angular/cdk/dialog';
import { ChangeDetectionStrategy, Component, inject } from '@angular/core';

import { IconButtonComponent } from '../../ui-kit/buttons';
import { DialogComponent } from '../../ui-kit/dialogs';
import { AuthenticationService } from '../authentication.service';
import { LoginFormComponent } from './login-form.component';

/** The sign-in dialog: the form from its first step; closes with true once the user has signed in. */
@Component({
  selector: 'app-login-modal',
  imports: [DialogComponent, IconButtonComponent, LoginFormComponent],
  template: `
    <qor-dialog>
      <qor-icon-button class="close" icon="close" size="medium" tabindex="-1" (click)="dialogRef.close(false)" />
      <app-login-form (success)="dialogRef.close(true)" />
    </qor-dialog>
  `,
  styleUrl: './login-modal.component.css',
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class LoginModalComponent {
  protected readonly dialogRef = inject<DialogRef<boolean>>(DialogRef);

  constructor() {
    inject(AuthenticationService).resetLoginFlow();
  }
}
