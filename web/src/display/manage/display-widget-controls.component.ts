import { ChangeDetectionStrategy, Component, computed, inject, input, output } from '@angular/core';
import { FormsModule } from '@angular/forms';
import { TranslatePipe } from '@ngx-translate/core';

import type { DisplayScreen } from '../../config/display/qor-display-config';
import { CheckboxComponent } from '../../ui-kit/forms/checkbox.component';
import { FormRowComponent } from '../../ui-kit/forms/form-row.component';
import { SelectComponent } from '../../ui-kit/forms/select.component';
import { TextFieldComponent } from '../../ui-kit/forms/text-field.component';
import { TextareaComponent } from '../../ui-kit/forms/textarea.component';
import type { WidgetControlValues } from '../widgets/widget-definition';
import { WidgetRegistry } from '../widgets/widget-registry';
import { controlValuesAfter, type WidgetControl, widgetControlSections } from './widget-control-sections';

/** The remote controls of one screen's widgets, global, screen-wide and per widget. */
@Component({
  selector: 'app-display-widget-controls',
  imports: [CheckboxComponent, FormRowComponent, FormsModule, SelectComponent, TextFieldComponent, TextareaComponent, TranslatePipe],
  template: `
    @for (section of sections(); track section.headline + $index) {
      <section class="controls">
        <h3>{{ section.headline | translate }}</h3>
        @for (control of section.controls; track control.name) {
          <div class="control" [attr.data-control]="control.name">
            @switch (control.option.type) {
              @case ('checkbox') {
                <qor-checkbox
                  [label]="control.option.translationKey"
                  [ngModel]="control.value === true"
                  (ngModelChange)="change(control, $event)"
                />
              }
              @case ('textarea') {
                <qor-textarea
                  [label]="control.option.translationKey"
                  [minRows]="6"
                  [maxRows]="12"
                  [ngModel]="control.value"
                  (ngModelChange)="change(control, $event)"
                />
              }
              @case ('select') {
                <qor-form-row [label]="control.option.translationKey">
                  <qor-select [options]="control.option.options ?? []" [ngModel]="control.value" (ngModelChange)="change(control, $event)" />
                </qor-form-row>
              }
              @default {
                <qor-text-field
                  class="small"
                  size="small"
                  [label]="control.option.translationKey"
                  [type]="control.option.type === 'number' || control.option.type === 'fontSize' ? 'number' : 'text'"
                  [ngModel]="control.value"
                  (ngModelChange)="change(control, $event)"
                />
              }
            }
          </div>
        }
      </section>
    }
  `,
  styles: `
    :host {
      display: block;
    }
    h3 {
      margin: 16px 0 8px;
    }
    .control {
      padding: 4px 0;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class DisplayWidgetControlsComponent {
  private readonly registry = inject(WidgetRegistry);

  readonly screen = input.required<DisplayScreen>();
  readonly displayWidgetControlValues = input.required<WidgetControlValues>();
  readonly displayWidgetControlValuesChange = output<WidgetControlValues>();

  protected readonly sections = computed(() =>
    widgetControlSections(this.screen(), this.displayWidgetControlValues(), (type) => this.registry.getById(type)),
  );

  protected change(control: WidgetControl, value: unknown): void {
    if (value === control.value) return;
    this.displayWidgetControlValuesChange.emit(controlValuesAfter(this.sections(), control, value));
  }
}
