import { ChangeDetectionStrategy, Component, computed, input, signal } from '@angular/core';

import { BoundControl } from './bound-control';
import { FieldOption } from './field-option';
import { SelectFieldComponent } from './select-field.component';

/**
 * A drop-down list of numbers. The list is built only once the pointer enters the control or the list opens; until
 * then it holds just the current value. With given `options`, a current value outside them becomes the first option
 * without anyone being notified.
 */
@Component({
  selector: 'qor-number-select',
  imports: [SelectFieldComponent],
  template: `<qor-select-field
    [label]="label()"
    [cssClass]="cssClass()"
    [placeholder]="placeholder()"
    [options]="shownOptions()"
    [value]="currentValue()"
    [disabled]="isDisabled()"
    [invalid]="showsError()"
    [errorText]="errorText()"
    (pointerEntered)="buildOptions()"
    (opened)="buildOptions()"
    (chosen)="change($event)"
    (left)="touch()"
  />`,
  styles: ':host { display: inline-block; vertical-align: top; } qor-select-field { display: block; }',
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class NumberSelectComponent extends BoundControl<number> {
  readonly label = input('');
  readonly cssClass = input('', { alias: 'class' });
  readonly placeholder = input('');
  /** A translation key with the parameter `value`. */
  readonly optionLabel = input<string>();
  readonly min = input(1);
  readonly max = input(100);
  readonly options = input<readonly number[]>();
  readonly labelHook = input<(value: number) => string>();

  private readonly built = signal(false);

  protected readonly shownOptions = computed<FieldOption<number>[]>(() => {
    const current = this.currentValue();
    const numbers = this.built() ? this.numbers() : current === null || current === undefined ? [] : [current];
    return numbers.map((value) => this.option(value));
  });

  protected buildOptions(): void {
    if (!this.built()) this.built.set(true);
    const given = this.options();
    const current = this.currentValue();
    if (given?.length && current !== null && !given.includes(current)) this.replaceQuietly(given[0]);
  }

  private numbers(): readonly number[] {
    const given = this.options();
    if (given) return given;
    const count = Math.max(0, Math.floor(this.max()) - Math.ceil(this.min()) + 1);
    return Array.from({ length: count }, (_, index) => Math.ceil(this.min()) + index);
  }

  private option(value: number): FieldOption<number> {
    const optionLabel = this.optionLabel();
    const hook = this.labelHook();
    if (optionLabel) return { value, label: optionLabel, params: { value: hook ? hook(value) : value } };
    return { value, text: hook ? hook(value) : String(value) };
  }
}
