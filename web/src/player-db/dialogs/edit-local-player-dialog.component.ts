import { Dialog, DIALOG_DATA, DialogRef } from '@angular/cdk/dialog';
import { ChangeDetectionStrategy, Component, computed, inject, viewChild } from '@angular/core';

import { LocalDBPlayer } from '../../data/players/local-db-player';
import { UserSettingsService } from '../../data/user-db/user-settings.service';
import { ButtonComponent } from '../../ui-kit/buttons/button.component';
import { openConfirmationDialog } from '../../ui-kit/dialogs/confirmation-dialog.component';
import { DialogActionsComponent } from '../../ui-kit/dialogs/dialog-actions.component';
import { DialogContentComponent } from '../../ui-kit/dialogs/dialog-content.component';
import { DialogHeaderComponent } from '../../ui-kit/dialogs/dialog-header.component';
import { DialogComponent } from '../../ui-kit/dialogs/dialog.component';
import { EditPlayerFormComponent } from '../form/edit-player-form.component';

/** What the edit dialog closes with when the user deleted the player. */
export const DELETE_PLAYER = '<delete>';
export type EditPlayerResult = LocalDBPlayer | typeof DELETE_PLAYER;

/** Edits one of the user's players: closes with the edited player, with "<delete>", or with nothing. */
@Component({
  selector: 'app-edit-local-player-dialog',
  imports: [ButtonComponent, DialogActionsComponent, DialogComponent, DialogContentComponent, DialogHeaderComponent, EditPlayerFormComponent],
  template: `
    <qor-dialog class="edit-dialog">
      <qor-dialog-header title="PLAYER_DB-EDIT_DIALOG_TITLE" (close)="dialogRef.close()" />
      <qor-dialog-content>
        @if (settings(); as settings) {
          <app-edit-player-form [player]="player" [settings]="settings" (playerSaved)="dialogRef.close($event)" />
        }
      </qor-dialog-content>
      <qor-dialog-actions class="spread">
        <qor-button class="delete" appearance="tertiary" color="error" label="PLAYER_DB-DELETE_PLAYER_BTN_LABEL" (click)="delete()" />
        <span class="right">
          <qor-button class="cancel" appearance="tertiary" color="tertiary" label="COMMON-BTN-CANCEL" (click)="dialogRef.close()" />
          <qor-button class="save" appearance="primary" color="primary" label="COMMON-BTN-SAVE" [disabled]="!valid()" (click)="form()?.save()" />
        </span>
      </qor-dialog-actions>
    </qor-dialog>
  `,
  styles: `
    qor-dialog {
      width: 800px;
    }

    .right {
      display: flex;
      gap: 12px;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class EditLocalPlayerDialogComponent {
  protected readonly dialogRef = inject<DialogRef<EditPlayerResult>>(DialogRef);
  protected readonly player = inject<LocalDBPlayer>(DIALOG_DATA);
  private readonly dialog = inject(Dialog);
  protected readonly settings = inject(UserSettingsService).localPlayerDBSettings;
  protected readonly form = viewChild(EditPlayerFormComponent);
  protected readonly valid = computed(() => this.form()?.valid() ?? false);

  protected delete(): void {
    openConfirmationDialog(this.dialog, {
      headline: 'PLAYER_DB-DELETE_PLAYER_DIALOG_HEADLINE',
      headlineParams: { name: LocalDBPlayer.getDisplayName(this.player) },
      message: 'PLAYER_DB-DELETE_PLAYER_DIALOG_MESSAGE',
      mainButtonLabel: 'PLAYER_DB-DELETE_PLAYER_DIALOG_MAIN_BUTTON_LABEL',
    }).closed.subscribe((confirmed) => {
      if (confirmed === true) this.dialogRef.close(DELETE_PLAYER);
    });
  }
}

/** Opens the edit dialog for the player. */
export function openEditPlayerDialog(dialog: Dialog, player: LocalDBPlayer): DialogRef<EditPlayerResult, EditLocalPlayerDialogComponent> {
  return dialog.open<EditPlayerResult, LocalDBPlayer, EditLocalPlayerDialogComponent>(EditLocalPlayerDialogComponent, { data: player });
}
