import { Dialog, DIALOG_DATA, DialogRef } from '@angular/cdk/dialog';
import { ChangeDetectionStrategy, Component, inject } from '@angular/core';
import { FormControl, ReactiveFormsModule } from '@angular/forms';
import { TranslatePipe } from '@ngx-translate/core';

import { ButtonComponent } from '../../ui-kit/buttons/button.component';
import { SpotlightDialogActionsComponent } from '../../ui-kit/dialogs/spotlight-dialog-slots.component';
import { SpotlightDialogComponent } from '../../ui-kit/dialogs/spotlight-dialog.component';
import { TextFieldComponent } from '../../ui-kit/forms/text-field.component';

/** Asks for a name a tournament lacks; an empty answer takes the placeholder. Closing otherwise gives nothing. */
@Component({
  selector: 'app-tournament-name-dialog',
  imports: [
    ButtonComponent,
    ReactiveFormsModule,
    SpotlightDialogActionsComponent,
    SpotlightDialogComponent,
    TextFieldComponent,
    TranslatePipe,
  ],
  template: `
    <qor-spotlight-dialog icon="edit" iconTone="accent" (closeClick)="dialogRef.close()">
      <h2>{{ 'TOURNAMENT_SETUP-NAME_DIALOG-TITLE' | translate }}</h2>
      <p>{{ 'TOURNAMENT_SETUP-NAME_DIALOG-MESSAGE' | translate }}</p>
      <qor-text-field
        class="wide name"
        [formControl]="name"
        [label]="'TOURNAMENT_SETUP-TEXT_FIELD_PLACEHOLDER-NAME'"
        [placeholder]="placeholder"
        [autofocus]="true"
      />
      <qor-spotlight-dialog-actions>
        <qor-button
          class="cancel"
          size="large"
          appearance="tertiary"
          color="tertiary"
          label="COMMON-BTN-CANCEL"
          (click)="dialogRef.close()"
        />
        <qor-button
          class="confirm"
          size="large"
          appearance="primary"
          label="TOURNAMENT_SETUP-HEADER_BTN-ADD_PARTICIPANTS"
          (click)="confirm()"
        />
      </qor-spotlight-dialog-actions>
    </qor-spotlight-dialog>
  `,
  styles: 'qor-text-field { display: block; width: 100%; margin: 16px 0 24px; }',
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class TournamentNameDialogComponent {
  protected readonly placeholder = inject<string>(DIALOG_DATA);
  protected readonly dialogRef = inject<DialogRef<string>>(DialogRef);
  protected readonly name = new FormControl('', { nonNullable: true });

  protected confirm(): void {
    this.dialogRef.close(this.name.value.trim() || this.placeholder);
  }
}

export function openTournamentNameDialog(dialog: Dialog, placeholder: string): DialogRef<string> {
  return dialog.open<string, string>(TournamentNameDialogComponent, { data: placeholder });
}
