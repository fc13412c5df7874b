import { DialogRef } from '@angular/cdk/dialog';
import { ChangeDetectionStrategy, Component, inject, signal } from '@angular/core';

import { AppDebugService } from '../diagnostics/app-debug.service';
import { ButtonComponent } from '../ui-kit/buttons/button.component';
import { DialogActionsComponent } from '../ui-kit/dialogs/dialog-actions.component';
import { DialogHeaderComponent } from '../ui-kit/dialogs/dialog-header.component';
import { DialogComponent } from '../ui-kit/dialogs/dialog.component';

/** The developer's repairs of the player database; closes once the chosen one has run. */
@Component({
  selector: 'app-player-db-debug-dialog',
  imports: [ButtonComponent, DialogActionsComponent, DialogComponent, DialogHeaderComponent],
  template: `
    <qor-dialog class="debug">
      <qor-dialog-header title="Debug" (close)="dialogRef.close()" />
      <qor-dialog-actions>
        <qor-button class="cancel" appearance="tertiary" color="tertiary" label="COMMON-BTN-CANCEL" (click)="dialogRef.close()" />
        <qor-button
          class="fix-source"
          appearance="primary"
          color="primary"
          label="Fix LocalDB Source"
          [disabled]="running()"
          (click)="fixSource()"
        />
      </qor-dialog-actions>
    </qor-dialog>
  `,
  styles: `
    qor-dialog {
      width: 360px;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class DebugDialogComponent {
  protected readonly dialogRef = inject(DialogRef);
  private readonly debug = inject(AppDebugService);
  protected readonly running = signal(false);

  protected async fixSource(): Promise<void> {
    this.running.set(true);
    try {
      await this.debug.fixPlayerDBSource();
    } finally {
      this.dialogRef.close();
    }
  }
}
