import { ChangeDetectionStrategy, Component, effect, input, output, untracked } from '@angular/core';

import { IconComponent } from '../buttons/icon.component';
import { BoundControl } from './bound-control';

/** One segment of a switcher: its value and its icon. */
export interface SwitcherItem<T = unknown> {
  readonly value: T;
  readonly icon: string;
  /** Shown, but not to be chosen. */
  readonly disabled?: boolean;
}

/**
 * Icon segments of which one is active. A value that is none of the items gives way to the first item's, which is
 * emitted; without items nothing is selected or emitted. Every emitted value also changes and touches a bound form
 * control.
 */
@Component({
  selector: 'qor-switcher',
  imports: [IconComponent],
  template: `
    @for (item of items(); track $index) {
      <button
        type="button"
        class="segment"
        [class.active]="item.value === currentValue()"
        [attr.aria-pressed]="item.value === currentValue()"
        [disabled]="isDisabled() || item.disabled"
        (click)="select(item.value)"
      >
        <qor-icon [icon]="item.icon" />
      </button>
    }
  `,
  styleUrl: './switcher.component.css',
  changeDetection: ChangeDetectionStrategy.OnPush,
  host: { role: 'group', '[class]': '"size-" + size()' },
})
export class SwitcherComponent<T = unknown> extends BoundControl<T> {
  readonly items = input<readonly SwitcherItem<T>[]>([]);
  readonly value = input<T>();
  readonly size = input<'small' | 'large'>('small');

  readonly valueChange = output<T>();

  constructor() {
    super();
    effect(() => this.followInput(this.value() ?? null));
    effect(() => {
      const items = this.items();
      const current = untracked(this.currentValue);
      if (items.length > 0 && !items.some((item) => item.value === current)) untracked(() => this.select(items[0].value));
    });
  }

  protected select(value: T): void {
    this.change(value);
    this.touch();
    this.valueChange.emit(value);
  }
}
