import { DIALOG_DATA, DialogRef } from '@angular/cdk/dialog';
import { ChangeDetectionStrategy, Component, computed, inject, signal } from '@angular/core';
import { TranslatePipe } from '@ngx-translate/core';

import type { DisplayWidget } from '../../config/display/qor-display-config';
import { ButtonComponent } from '../../ui-kit/buttons/button.component';
import { DialogComponent } from '../../ui-kit/dialogs/dialog.component';
import type { WidgetDefinition } from '../widgets/widget-definition';
import { ImageInputComponent } from './image-input.component';
import { missingRequired, startValues, type WidgetOptionValues } from './widget-settings-rules';

export interface WidgetSettingsDialogData {
  definition: WidgetDefinition;
  widget: DisplayWidget;
}

/** One field per option of the widget's type; "save" answers all values once every required one is filled. */
@Component({
  selector: 'display-app-widget-settings-dialog',
  imports: [ButtonComponent, DialogComponent, ImageInputComponent, TranslatePipe],
  template: `
    <qor-dialog>
      <div class="body">
        <h2>Change Options</h2>
        @for (option of options; track option.property) {
          <label class="field" [attr.data-option]="option.property">
            <span class="label">{{ option.translationKey | translate }}</span>
            @switch (option.type) {
              @case ('checkbox') {
                <input type="checkbox" [checked]="values()[option.property]" (change)="set(option.property, $any($event.target).checked)" />
              }
              @case ('textarea') {
                <textarea rows="4" [value]="values()[option.property] ?? ''" (input)="set(option.property, $any($event.target).value)"></textarea>
              }
              @case ('select') {
                <select (change)="set(option.property, choiceValue(option.options ?? [], $any($event.target).value))">
                  @for (choice of option.options ?? []; track choice.value) {
                    <option [value]="choice.value" [selected]="choice.value === values()[option.property]">{{ choice.label }}</option>
                  }
                </select>
              }
              @case ('file') {
                <display-app-image-input [value]="$any(values()[option.property])" (valueChange)="set(option.property, $event)" />
              }
              @case ('text') {
                <input type="text" [value]="values()[option.property] ?? ''" (input)="set(option.property, $any($event.target).value)" />
              }
              @default {
                <span class="number">
                  <input type="number" min="1" [value]="values()[option.property]" (input)="set(option.property, $any($event.target).valueAsNumber)" />
                  {{ option.type === 'fontSize' ? 'px' : (option.unit ?? '') }}
                </span>
              }
            }
          </label>
        }
        <div class="actions">
          <qor-button class="cancel" label="Cancel" (click)="dialogRef.close()" />
          <qor-button class="save" label="save" [disabled]="missing().length > 0" (click)="save()" />
        </div>
      </div>
    </qor-dialog>
  `,
  styleUrl: './editor-dialog.css',
  styles: `
    .body {
      min-width: 400px;
      max-height: 80vh;
      overflow: auto;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class WidgetSettingsDialogComponent {
  protected readonly dialogRef = inject<DialogRef<WidgetOptionValues>>(DialogRef);
  private readonly data = inject<WidgetSettingsDialogData>(DIALOG_DATA);
  protected readonly options = this.data.definition.options ?? [];
  protected readonly values = signal<WidgetOptionValues>(startValues(this.data.definition, this.data.widget));
  protected readonly missing = computed(() => missingRequired(this.data.definition, this.values()));

  protected set(property: string, value: unknown): void {
    this.values.update((values) => ({ ...values, [property]: value }));
  }

  // A select's value arrives as text; the choice keeps its own type.
  protected choiceValue(choices: readonly { value: string | number }[], text: string): string | number {
    return choices.find((choice) => String(choice.value) === text)?.value ?? text;
  }

  protected save(): void {
    if (this.missing().length === 0) this.dialogRef.close(this.values());
  }
}
