import { ChangeDetectionStrategy, Component } from '@angular/core';

import { BoundControl } from './bound-control';

/** An on/off switch for a boolean form control. */
@Component({
  selector: 'qor-slide-toggle',
  template: `<button
    type="button"
    role="switch"
    class="track"
    [attr.aria-checked]="!!currentValue()"
    [disabled]="isDisabled()"
    (click)="flip()"
    (blur)="touch()"
  >
    <span class="thumb"></span>
  </button>`,
  styles: `
    :host {
      display: inline-flex;
      vertical-align: middle;
    }

    .track {
      position: relative;
      width: 36px;
      height: 20px;
      padding: 0;
      border: none;
      border-radius: 10px;
      background: var(--foreground-fg-muted-light);
      cursor: pointer;
      transition: background-color 0.15s;
    }

    .track[aria-checked='true'] {
      background: var(--theme-secondary-500, var(--accent-secondary));
    }

    .track:disabled {
      cursor: default;
      opacity: 0.5;
    }

    .track:focus-visible {
      outline: 2px solid var(--accent-secondary-lighter);
      outline-offset: 2px;
    }

    .thumb {
      position: absolute;
      top: 2px;
      left: 2px;
      width: 16px;
      height: 16px;
      border-radius: 50%;
      background: #fff;
      box-shadow: var(--shadow-drop-subtle);
      transition: transform 0.15s;
    }

    .track[aria-checked='true'] .thumb {
      transform: translateX(16px);
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class SlideToggleComponent extends BoundControl<boolean> {
  protected flip(): void {
    this.change(!this.currentValue());
  }
}
