import { ChangeDetectionStrategy, Component, input, output } from '@angular/core';

import { IconComponent } from '../buttons/icon.component';
import { SwitcherItem } from './switcher.component';

/** Full-width icon segments choosing a view; emits only when a different view is clicked. */
@Component({
  selector: 'qor-view-switcher',
  imports: [IconComponent],
  template: `
    @for (item of items(); track $index) {
      <button
        type="button"
        class="segment"
        [class.active]="item.value === value()"
        [attr.aria-pressed]="item.value === value()"
        (click)="item.value !== value() && valueChange.emit(item.value)"
      >
        <qor-icon [icon]="item.icon" />
      </button>
    }
  `,
  styles: `
    :host {
      display: flex;
      gap: 4px;
    }

    .segment {
      display: flex;
      flex: 1;
      align-items: center;
      justify-content: center;
      padding: 6px;
      border: none;
      border-radius: 6px;
      background: none;
      color: var(--foreground-fg-muted);
      cursor: pointer;
      font-size: 42px;
    }

    .segment.active {
      background: rgba(var(--accent-secondary-rgb), 0.16);
      color: var(--accent-secondary);
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class ViewSwitcherComponent<T = unknown> {
  readonly items = input.required<readonly SwitcherItem<T>[]>();
  readonly value = input.required<T>();
  readonly valueChange = output<T>();
}
