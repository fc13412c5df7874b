import { DialogRef } from '@angular/cdk/dialog';
import { ChangeDetectionStrategy, Component, inject, signal } from '@angular/core';

import { ButtonComponent } from '../../../ui-kit/buttons/button.component';
import { DialogComponent } from '../../../ui-kit/dialogs/dialog.component';
import { type LoadedConfig, parseConfigText, readConfig } from './load-config-rules';

/** A configuration pasted as JSON text: what is no JSON keeps the dialog open; each missing or refused part is said. */
@Component({
  selector: 'display-app-load-config-dialog',
  imports: [ButtonComponent, DialogComponent],
  template: `
    <qor-dialog>
      <div class="body wide">
        <h2>Load Data</h2>
        <label class="field">
          JSON
          <textarea class="json" rows="16" [value]="text()" (input)="text.set($any($event.target).value)"></textarea>
        </label>
        <div class="actions">
          <qor-button class="cancel" label="Cancel" (click)="dialogRef.close()" />
          <qor-button class="load" label="load" (click)="load()" />
        </div>
      </div>
    </qor-dialog>
  `,
  styleUrl: '../editor-dialog.css',
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class LoadConfigDialogComponent {
  protected readonly dialogRef = inject<DialogRef<LoadedConfig>>(DialogRef);
  protected readonly text = signal('');

  protected load(): void {
    const parsed = parseConfigText(this.text());
    if (parsed === undefined) {
      window.alert('Invalid JSON');
      return;
    }
    const { alerts, config } = readConfig(parsed);
    for (const alert of alerts) window.alert(alert);
    this.dialogRef.close(config);
  }
}
