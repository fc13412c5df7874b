import { ChangeDetectionStrategy, Component, input } from '@angular/core';

import { applyClickRule } from './click-rule';
import { IconComponent } from './icon.component';

export type IconButtonSize = 'large' | 'medium' | 'small';

/** A round, borderless button holding one icon; its `click` follows the rule of `qor-button`. */
@Component({
  selector: 'qor-icon-button',
  imports: [IconComponent],
  template: `<button
    type="button"
    [disabled]="disabled()"
    [attr.tabindex]="tabindex() ?? null"
    [attr.aria-label]="label() ?? icon()"
    (keydown.enter)="$event.stopPropagation()"
    (keydown.space)="$event.stopPropagation()"
  >
    <qor-icon [icon]="icon()" />
  </button>`,
  styles: `
    :host {
      --qor-icon-button-color: currentColor;
      --qor-icon-button-background-color: transparent;
      --qor-icon-button-hover-background-color: rgba(0, 0, 0, 0.04);
      --qor-icon-button-active-background-color: rgba(0, 0, 0, 0.08);
      display: inline-flex;
      vertical-align: middle;
      border-radius: 50%;
    }

    :host(.disabled) {
      pointer-events: none;
      opacity: 0.5;
    }

    :host(.open) {
      --qor-icon-button-color: var(--accent-secondary);
      --qor-icon-button-background-color: var(--accent-secondary-lightest);
      --qor-icon-button-hover-background-color: var(--accent-secondary-lightest);
    }

    button {
      display: inline-flex;
      align-items: center;
      justify-content: center;
      width: 48px;
      height: 48px;
      margin: 0;
      padding: 0;
      border: none;
      border-radius: 50%;
      background: var(--qor-icon-button-background-color);
      color: var(--qor-icon-button-color);
      cursor: pointer;
      font-size: 24px;
      transition: background-color 0.15s;
    }

    button:hover {
      background: var(--qor-icon-button-hover-background-color);
    }

    button:active {
      background: var(--qor-icon-button-active-background-color);
    }

    button:focus-visible {
      outline: 2px solid var(--accent-secondary-lighter);
    }

    :host(.size-medium) button,
    :host(.size-small) button {
      width: 32px;
      height: 32px;
    }

    :host(.size-small) button {
      font-size: 18px;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
  host: {
    '[class]': '"size-" + size()',
    '[class.disabled]': 'disabled()',
  },
})
export class IconButtonComponent {
  readonly icon = input.required<string>();
  /** What a screen reader says; the icon's name when not given. */
  readonly label = input<string>();
  readonly size = input<IconButtonSize>('large');
  readonly disabled = input(false);
  readonly tabindex = input<number | string>();

  constructor() {
    applyClickRule(() => this.disabled());
  }
}
