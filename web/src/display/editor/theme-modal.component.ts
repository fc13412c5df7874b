import { DIALOG_DATA, DialogRef } from '@angular/cdk/dialog';
import { ChangeDetectionStrategy, Component, computed, inject, signal } from '@angular/core';

import { DisplayConfigService } from '../../config/display/display-config.service';
import type { DisplayTheme } from '../../config/display/qor-display-config';
import { ButtonComponent } from '../../ui-kit/buttons/button.component';
import { DialogComponent } from '../../ui-kit/dialogs/dialog.component';
import { badColours, baseTheme, colourFields, withColours } from './theme-rules';

export type ThemeModalResult = DisplayTheme | 'reset';

/** The colours of a theme; "save" waits until every value is a colour the displays accept. */
@Component({
  selector: 'display-app-theme-modal',
  imports: [ButtonComponent, DialogComponent],
  template: `
    <qor-dialog>
      <div class="body">
        <h2>Edit Theme</h2>
        @for (key of keys; track key) {
          <label class="colour" [attr.data-colour]="key" [class.bad]="bad().includes(key)">
            <span>{{ key }}</span>
            <input type="text" [value]="fields()[key]" (input)="set(key, $any($event.target).value)" />
          </label>
        }
        <div class="actions">
          <qor-button class="reset" label="reset" (click)="dialogRef.close('reset')" />
          <qor-button class="cancel" label="Cancel" (click)="dialogRef.close()" />
          <qor-button class="save" label="save" [disabled]="bad().length > 0" (click)="save()" />
        </div>
      </div>
    </qor-dialog>
  `,
  styleUrl: './editor-dialog.css',
  styles: `
    .body {
      min-width: 360px;
      max-height: 80vh;
      overflow: auto;
    }
    .colour {
      display: grid;
      grid-template-columns: 12em 1fr;
      align-items: center;
    }
    .bad input {
      outline: 2px solid var(--foreground-fg-error, #c62828);
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class ThemeModalComponent {
  protected readonly dialogRef = inject<DialogRef<ThemeModalResult>>(DialogRef);
  private readonly theme = inject<DisplayTheme>(DIALOG_DATA);
  private readonly base = baseTheme(inject(DisplayConfigService).getDisplayConfig().themes, this.theme) ?? this.theme;
  protected readonly fields = signal(colourFields(this.base, this.theme));
  protected readonly keys = Object.keys(this.fields());
  protected readonly bad = computed(() => badColours(this.fields()));

  protected set(key: string, value: string): void {
    this.fields.update((fields) => ({ ...fields, [key]: value.trim() }));
  }

  protected save(): void {
    if (this.bad().length === 0) this.dialogRef.close(withColours(this.theme, this.fields()));
  }
}
