import { ChangeDetectionStrategy, Component, computed, input } from '@angular/core';
import { TranslatePipe } from '@ngx-translate/core';

import { ModiColor } from './modi-colors';

const STATE_COLORS: Readonly<Record<string, ModiColor>> = {
  planned: 'red',
  ready: 'petrol',
  'check-in': 'petrol',
  running: 'green',
  'pre-registration': 'blue',
};

/** A pill naming a tournament state, in the state's colour; any other state is muted. */
@Component({
  selector: 'qor-state-tag',
  imports: [TranslatePipe],
  template: `<span class="dot"></span>{{ 'COMMON-TOURNAMENT_STATE-' + state() | translate }}`,
  styles: `
    :host {
      --qor-state-tag-rgb: var(--foreground-fg-muted-rgb);
      display: inline-flex;
      align-items: center;
      gap: 6px;
      padding: 2px 10px;
      border-radius: 12px;
      font-size: 14px;
      font-weight: 500;
      text-transform: capitalize;
      white-space: nowrap;
      color: rgb(var(--qor-state-tag-rgb));
      background: rgba(var(--qor-state-tag-rgb), 0.16);
    }

    .dot {
      width: 4px;
      height: 4px;
      border-radius: 50%;
      background: currentColor;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
  host: { '[style.--qor-state-tag-rgb]': 'colorRgb()', '[attr.data-color]': 'color()' },
})
export class StateTagComponent {
  readonly state = input.required<string>();

  protected readonly color = computed<ModiColor | 'muted'>(() => STATE_COLORS[this.state()] ?? 'muted');
  protected readonly colorRgb = computed(() => {
    const color = this.color();
    return color === 'muted' ? null : `var(--modi-${color}-rgb)`;
  });
}
