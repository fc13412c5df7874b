import { Directive, input } from '@angular/core';

import { ModiColor } from './modi-colors';

/** Turns a button into a round colour swatch (class `qor-color-circle` of the style sheet). */
@Directive({
  selector: 'button[qorColorCircle]',
  host: { '[class]': '"qor-color-circle bg-modi-" + color()' },
})
export class ColorCircleDirective {
  readonly color = input.required<ModiColor>();
}
