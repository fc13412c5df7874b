import { ChangeDetectionStrategy, Component, input } from '@angular/core';

import { BoundControl } from './bound-control';
import { SelectFieldComponent } from './select-field.component';

/** An option of `qor-select`: its value, a translated label and an optional translated description. */
export interface SelectOption<T = unknown> {
  readonly value: T;
  readonly label: string;
  readonly description?: string;
  /** Shown, but not to be chosen. */
  readonly disabled?: boolean;
}

/** A drop-down list of options with translated labels. */
@Component({
  selector: 'qor-select',
  imports: [SelectFieldComponent],
  template: `<qor-select-field
    [label]="label()"
    [cssClass]="cssClass()"
    [placeholder]="placeholder()"
    [options]="options()"
    [value]="currentValue()"
    [disabled]="isDisabled()"
    [invalid]="showsError()"
    [errorText]="errorText()"
    (chosen)="change($event)"
    (left)="touch()"
  />`,
  styles: ':host { display: inline-block; vertical-align: top; } qor-select-field { display: block; }',
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class SelectComponent<T = unknown> extends BoundControl<T> {
  readonly label = input('');
  readonly cssClass = input('', { alias: 'class' });
  readonly placeholder = input('');
  readonly options = input<readonly SelectOption<T>[]>([]);
}
