import { DialogRef } from '@angular/cdk/dialog';
import { ChangeDetectionStrategy, Component, inject } from '@angular/core';
import { FormControl, ReactiveFormsModule } from '@angular/forms';

import { UserSettingsService } from '../../data/user-db/user-settings.service';
import { LoggerFactory } from '../../engine/logging/logger-factory';
import { ButtonComponent } from '../../ui-kit/buttons/button.component';
import { MarkdownComponent } from '../../ui-kit/content/markdown.component';
import { DialogHeaderComponent } from '../../ui-kit/dialogs/dialog-header.component';
import { DialogComponent } from '../../ui-kit/dialogs/dialog.component';
import { CheckboxComponent } from '../../ui-kit/forms/checkbox.component';

/** The greeting of a new session; closes with whether the user asked not to see it again. */
@Component({
  selector: 'app-welcome-dialog',
  imports: [ButtonComponent, CheckboxComponent, DialogComponent, DialogHeaderComponent, MarkdownComponent, ReactiveFormsModule],
  template: `
    <qor-dialog dialogStyle="info">
      <qor-dialog-header title="TOURNAMENT_LIST-WELCOME_TITLE" (close)="dialogRef.close(false)" />
      <qor-markdown text="TOURNAMENT_LIST-WELCOME_DESCRIPTION" />
      <div class="actions">
        <qor-checkbox class="do-not-show" label="TOURNAMENT_LIST-WELCOME_CHECKBOX_DO_NOT_SHOW" [formControl]="doNotShow" />
        <qor-button
          class="start"
          size="large"
          appearance="primary"
          color="primary"
          label="TOURNAMENT_LIST-WELCOME_BTN"
          (click)="start()"
        />
      </div>
    </qor-dialog>
  `,
  styles: `
    qor-dialog {
      width: 628px;
    }

    .actions {
      display: flex;
      align-items: center;
      justify-content: space-between;
      gap: 16px;
      margin-top: 24px;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class WelcomeDialogComponent {
  protected readonly dialogRef = inject<DialogRef<boolean>>(DialogRef);
  private readonly settings = inject(UserSettingsService);
  private readonly log = LoggerFactory.get('WelcomeDialogComponent');
  protected readonly doNotShow = new FormControl(false, { nonNullable: true });

  protected start(): void {
    const dismissed = this.doNotShow.value;
    if (dismissed) {
      this.settings.setWelcomeDialogDismissed(true).catch((error: unknown) => {
        this.log.error('Error dismissing welcome dialog', error);
      });
    }
    this.dialogRef.close(dismissed);
  }
}
