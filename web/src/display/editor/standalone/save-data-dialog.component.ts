import { DIALOG_DATA, DialogRef } from '@angular/cdk/dialog';
import { ChangeDetectionStrategy, Component, inject } from '@angular/core';

import { LoggerFactory } from '../../../engine/logging/logger-factory';
import { ButtonComponent } from '../../../ui-kit/buttons/button.component';
import { DialogComponent } from '../../../ui-kit/dialogs/dialog.component';

/** The edited configuration as JSON text, to copy out of the page. */
@Component({
  selector: 'display-app-save-data-dialog',
  imports: [ButtonComponent, DialogComponent],
  template: `
    <qor-dialog>
      <div class="body wide">
        <h2>SAve Data</h2>
        <textarea class="json" rows="16" readonly [value]="text"></textarea>
        <div class="actions">
          <qor-button class="copy" label="Copy" (click)="copy()" />
          <qor-button class="close" label="Close" (click)="dialogRef.close()" />
        </div>
      </div>
    </qor-dialog>
  `,
  styleUrl: '../editor-dialog.css',
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class SaveDataDialogComponent {
  private readonly log = LoggerFactory.get('SaveDataDialogComponent');
  protected readonly dialogRef = inject(DialogRef);
  protected readonly text = inject<string>(DIALOG_DATA);

  protected async copy(): Promise<void> {
    try {
      await navigator.clipboard.writeText(this.text);
    } catch (error: unknown) {
      this.log.error('Could not copy text: ', error);
    }
  }
}
