import { ChangeDetectionStrategy, Component, input } from '@angular/core';

import { ModiColor } from './modi-colors';

/** A small coloured square with a bucket's code. */
@Component({
  selector: 'qor-bucket-badge',
  template: '{{ code() }}',
  styles: `
    :host {
      display: inline-flex;
      align-items: center;
      justify-content: center;
      width: 21px;
      height: 21px;
      flex-shrink: 0;
      border-radius: 4px;
      color: #fff;
      font-family: var(--font-headline);
      font-size: 12px;
      font-weight: 700;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
  host: { '[class]': '"bg-modi-" + color()' },
})
export class BucketBadgeComponent {
  readonly color = input.required<ModiColor>();
  readonly code = input.required<string>();
}
