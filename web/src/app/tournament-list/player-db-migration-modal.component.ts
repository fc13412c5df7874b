import { DialogRef } from '@angular/cdk/dialog';
import { ChangeDetectionStrategy, Component, inject } from '@angular/core';

import { ButtonComponent } from '../../ui-kit/buttons/button.component';
import { MarkdownComponent } from '../../ui-kit/content/markdown.component';
import { DialogHeaderComponent } from '../../ui-kit/dialogs/dialog-header.component';
import { DialogComponent } from '../../ui-kit/dialogs/dialog.component';

/** Tells that player databases now come through organisations: true to go there, false to dismiss. */
@Component({
  selector: 'app-player-db-migration-modal',
  imports: [ButtonComponent, DialogComponent, DialogHeaderComponent, MarkdownComponent],
  template: `
    <qor-dialog dialogStyle="info">
      <qor-dialog-header title="PLAYER_DB-MIGRATION_TITLE" (close)="dialogRef.close()" />
      <qor-markdown text="PLAYER_DB-MIGRATION_DESCRIPTION" />
      <div class="actions">
        <qor-button class="dismiss" appearance="secondary" color="tertiary" label="COMMON-DISMISS" (click)="dialogRef.close(false)" />
        <qor-button
          class="organizations"
          size="large"
          appearance="primary"
          color="primary"
          label="PLAYER_DB-MIGRATION_BTN_ORGANIZATIONS"
          (click)="dialogRef.close(true)"
        />
      </div>
    </qor-dialog>
  `,
  styles: `
    qor-dialog {
      width: 568px;
    }

    .actions {
      display: flex;
      justify-content: flex-end;
      gap: 12px;
      margin-top: 24px;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class PlayerDbMigrationModalComponent {
  protected readonly dialogRef = inject<DialogRef<boolean>>(DialogRef);
}
