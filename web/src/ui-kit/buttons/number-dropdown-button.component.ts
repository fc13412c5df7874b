import { ChangeDetectionStrategy, Component, computed, input, output } from '@angular/core';

import { BUTTON_AXES } from './button-axes.directive';
import { SplitButtonComponent, SplitButtonPart } from './split-button.component';

/**
 * A split button over a range of whole numbers: the main part stands for `min`, the menu lists `min` to `max`.
 * Its `click` is an output carrying the number; the native click never leaves the control.
 */
@Component({
  selector: 'qor-number-dropdown-button',
  imports: [SplitButtonComponent],
  template: `<qor-split-button
    [main]="main()"
    [entries]="entries()"
    [disabled]="disabled()"
    [tabindex]="tabindex()"
    (mainChosen)="click.emit(min())"
    (chosen)="click.emit($event)"
  />`,
  styles: ':host { display: inline-flex; vertical-align: middle; } :host(.disabled) { pointer-events: none; opacity: 0.5; }',
  changeDetection: ChangeDetectionStrategy.OnPush,
  hostDirectives: [BUTTON_AXES],
  host: { '[class.disabled]': 'disabled()' },
})
export class NumberDropdownButtonComponent {
  readonly disabled = input(false);
  readonly label = input('');
  readonly icon = input<string>();
  readonly tabindex = input<number | string>();
  readonly optionLabel = input<string>();
  readonly min = input(1);
  readonly max = input(10);

  readonly click = output<number>();

  protected readonly main = computed<SplitButtonPart<number>>(() => ({
    label: this.label() || undefined,
    params: { value: this.min() },
    icon: this.icon(),
    value: this.min(),
  }));

  protected readonly entries = computed<SplitButtonPart<number>[]>(() => {
    const optionLabel = this.optionLabel();
    const numbers = Array.from({ length: Math.max(0, this.max() - this.min() + 1) }, (_, index) => this.min() + index);
    return numbers.map((value) =>
      optionLabel ? { label: optionLabel, params: { value }, value } : { text: String(value), value },
    );
  });
}
