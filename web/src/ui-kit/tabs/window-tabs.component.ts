import {
  ChangeDetectionStrategy,
  Component,
  computed,
  contentChildren,
  effect,
  forwardRef,
  inject,
  untracked,
} from '@angular/core';

import { ScrollbarComponent } from '../layout/scrollbar.component';
import { TabStrip } from './tab-strip';

/**
 * A horizontally scrolling strip of `qor-window-tab` children on the inverted background. When tabs go away, the
 * selection moves to the last remaining tab and says so; without tabs nothing is selected or emitted.
 */
@Component({
  selector: 'qor-window-tabs',
  imports: [ScrollbarComponent],
  template: `<qor-scrollbar [options]="{ overflow: { y: 'hidden' } }"
    ><div class="strip" role="tablist"><ng-content /></div
  ></qor-scrollbar>`,
  styles: `
    :host {
      display: block;
      background: var(--background-bg-inverted);
    }

    .strip {
      display: flex;
      width: max-content;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class WindowTabsComponent extends TabStrip {
  readonly tabs = contentChildren(forwardRef(() => WindowTabComponent), { descendants: true });

  constructor() {
    super();
    effect(() => {
      const last = this.tabs().length - 1;
      if (last >= 0 && untracked(this.selectedIndex) > last) this.selectedIndex.set(last);
    });
  }
}

/** One window tab; carries class `active` while selected. */
@Component({
  selector: 'qor-window-tab',
  template: '<ng-content />',
  styles: `
    :host {
      display: inline-flex;
      align-items: center;
      gap: 6px;
      height: 36px;
      padding: 0 16px;
      border-radius: 8px 8px 0 0;
      font-size: 13px;
      font-weight: 500;
      text-transform: uppercase;
      white-space: nowrap;
      cursor: pointer;
      color: var(--window-tab-inactive-color, var(--foreground-fg-inverted-muted));
    }

    :host(:focus-visible) {
      outline: 2px solid var(--window-tab-active-color, var(--accent-on-dark));
      outline-offset: -2px;
    }

    :host(:hover),
    :host(.active) {
      color: var(--window-tab-active-color, var(--accent-on-dark));
      background: var(--window-tab-active-bg-color, var(--accent-on-dark-light));
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
  host: {
    role: 'tab',
    '[class.active]': 'active()',
    '[attr.aria-selected]': 'active()',
    tabindex: '0',
    '(click)': 'strip.select(this)',
    '(keydown.enter)': 'strip.select(this)',
    '(keydown.space)': '$event.preventDefault(); strip.select(this)',
  },
})
export class WindowTabComponent {
  protected readonly strip = inject(WindowTabsComponent);
  protected readonly active = computed(() => this.strip.isActive(this));
}
