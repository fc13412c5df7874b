import { DIALOG_DATA, DialogRef } from '@angular/cdk/dialog';
import { ChangeDetectionStrategy, Component, computed, inject, signal } from '@angular/core';

import { ButtonComponent } from '../../ui-kit/buttons/button.component';
import { DialogComponent } from '../../ui-kit/dialogs/dialog.component';
import { type SaveScreenAction, type SaveScreenResult, saveScreenResult, screenNameError } from './save-screen-rules';

export interface SaveScreenDialogData {
  screenName: string;
}

/** Asks whether a save overrides the screen or stores it as a new one under a name. */
@Component({
  selector: 'display-app-save-screen-dialog',
  imports: [ButtonComponent, DialogComponent],
  template: `
    <qor-dialog>
      <div class="body">
        <h2>Save Screen</h2>
        <p>I want to:</p>
        <label>
          <input type="radio" name="action" value="override" [checked]="action() === 'override'" (change)="action.set('override')" />
          {{ overrideLabel }}
        </label>
        <label>
          <input type="radio" name="action" value="new" [checked]="action() === 'new'" (change)="action.set('new')" />
          {{ newLabel }}
        </label>
        <label class="name">
          Name
          <input class="name-field" type="text" [disabled]="action() !== 'new'" [value]="name()" (input)="name.set($any($event.target).value)" />
        </label>
        @if (action() === 'new' && error(); as error) {
          <span class="error">{{ error }}</span>
        }
        <div class="actions">
          <qor-button class="cancel" label="Cancel" (click)="dialogRef.close()" />
          <qor-button class="save" label="save" (click)="save()" />
        </div>
      </div>
    </qor-dialog>
  `,
  styleUrl: './editor-dialog.css',
  styles: `
    .body {
      min-width: 360px;
    }
    .error {
      color: var(--foreground-fg-error, #c62828);
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class SaveScreenDialogComponent {
  protected readonly dialogRef = inject<DialogRef<SaveScreenResult>>(DialogRef);
  private readonly data = inject<SaveScreenDialogData>(DIALOG_DATA);
  protected readonly overrideLabel = ` Override the "${this.data.screenName}" Screen `;
  protected readonly newLabel = ' Save it a a new Screen ';
  protected readonly action = signal<SaveScreenAction>('override');
  protected readonly name = signal('');
  protected readonly error = computed(() => screenNameError(this.name()));

  protected save(): void {
    const result = saveScreenResult(this.action(), this.name());
    if (result) this.dialogRef.close(result);
  }
}
