import { ChangeDetectionStrategy, Component, computed, effect, inject, input } from '@angular/core';

import { isBuiltInIconName } from './built-in-icons';
import { QOR_ICON_PICTURES } from './icon-pictures';

/** An icon of 1 em: one of the kit's own pictures, or any other name as a glyph of the symbol font. */
@Component({
  selector: 'qor-icon',
  template: `@if (picture(); as picture) {<svg
        class="qor-svg-icon"
        [attr.viewBox]="'0 0 ' + picture.width + ' ' + picture.height"
        focusable="false"
      >
        @for (shape of picture.shapes; track $index) {
          <path [attr.d]="shape.d" fill-rule="evenodd" [attr.opacity]="shape.faded ? 0.35 : null" />
        }
      </svg>} @else if (!builtIn()) {{{ icon() }}}`,
  styles: `
    :host {
      display: inline-block;
      flex-shrink: 0;
      width: 1em;
      height: 1em;
      overflow: hidden;
      line-height: 1;
      vertical-align: middle;
    }

    .qor-svg-icon {
      display: block;
      width: 100%;
      height: 100%;
      fill: currentColor;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
  host: {
    'aria-hidden': 'true',
    '[class.material-icons]': '!builtIn()',
    '[class.filled]': 'filled()',
  },
})
export class IconComponent {
  readonly icon = input.required<string>();
  readonly filled = input(false);

  private readonly pictures = inject(QOR_ICON_PICTURES);
  protected readonly builtIn = computed(() => isBuiltInIconName(this.icon()));
  protected readonly picture = computed(() => {
    const name = this.icon();
    return isBuiltInIconName(name) ? this.pictures[name] : undefined;
  });

  constructor() {
    effect(() => {
      if (this.builtIn() && !this.picture()) console.warn(`Custom icon not found: ${this.icon()}`);
    });
  }
}
