import { computed, Directive, input } from '@angular/core';

export type ButtonAppearance = 'primary' | 'secondary' | 'tertiary';
export type ButtonColor = 'primary' | 'secondary' | 'tertiary' | 'error' | 'text';
export type ButtonSize = 'large' | 'medium' | 'small';

/** The three style axes of the text buttons, as the host's classes "appearance-<a> color-<c> size-<s>". */
@Directive({
  selector: '[qorButtonAxes]',
  host: { '[class]': 'classes()' },
})
export class ButtonAxesDirective {
  readonly appearance = input<ButtonAppearance>('secondary');
  readonly color = input<ButtonColor>('secondary');
  readonly size = input<ButtonSize>('medium');

  readonly classes = computed(() => `appearance-${this.appearance()} color-${this.color()} size-${this.size()}`);
}

export const BUTTON_AXES = { directive: ButtonAxesDirective, inputs: ['appearance', 'color', 'size'] };
