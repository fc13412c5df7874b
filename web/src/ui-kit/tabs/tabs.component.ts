import { ChangeDetectionStrategy, Component, computed, contentChildren, forwardRef, inject, input } from '@angular/core';

import { TabStrip } from './tab-strip';

export type TabStyle = 'default' | 'colorful';
export type TabAlignment = 'left' | 'center' | 'right';

/** A tab strip over its `qor-tab` children; exactly the child at `selectedIndex` is active. */
@Component({
  selector: 'qor-tabs',
  template: '<ng-content />',
  styles: `
    :host {
      display: flex;
      align-items: stretch;
      gap: 4px;
    }

    :host(.align-center) {
      justify-content: center;
    }

    :host(.align-right) {
      justify-content: flex-end;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
  host: { role: 'tablist', '[class]': '"style-" + tabStyle() + " align-" + alignment()' },
})
export class TabsComponent extends TabStrip {
  readonly tabStyle = input<TabStyle>('default');
  readonly alignment = input<TabAlignment>('left');

  readonly tabs = contentChildren(forwardRef(() => TabComponent));
}

/** One tab of `qor-tabs`; a click on or inside it selects it. */
@Component({
  selector: 'qor-tab',
  template: '<ng-content />',
  styles: `
    :host {
      display: inline-flex;
      align-items: center;
      gap: 6px;
      padding: 0 12px;
      cursor: pointer;
      color: var(--foreground-fg-muted);
      border-bottom: 2px solid transparent;
    }

    :host(:focus-visible) {
      outline: 2px solid var(--accent-secondary-lighter);
      outline-offset: -2px;
    }

    :host(.qor-tab-active) {
      color: var(--foreground-fg-default);
      border-bottom-color: var(--accent-secondary);
    }

    :host(.colorful) {
      height: var(--qor-tabs-height, 30px);
      border: none;
      border-radius: 4px;
      font-size: 14px;
      text-transform: uppercase;
    }

    :host(.colorful.qor-tab-active) {
      color: var(--accent-secondary);
      background: var(--accent-secondary-light);
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
  host: {
    role: 'tab',
    '[class.qor-tab-active]': 'active()',
    '[class.colorful]': 'strip.tabStyle() === "colorful"',
    '[attr.aria-selected]': 'active()',
    tabindex: '0',
    '(click)': 'strip.select(this)',
    '(keydown.enter)': 'strip.select(this)',
    '(keydown.space)': '$event.preventDefault(); strip.select(this)',
  },
})
export class TabComponent {
  protected readonly strip = inject(TabsComponent);
  protected readonly active = computed(() => this.strip.isActive(this));
}
