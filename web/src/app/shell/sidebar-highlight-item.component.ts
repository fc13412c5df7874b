import { ChangeDetectionStrategy, Component, input, output } from '@angular/core';

import { IconComponent } from '../../ui-kit/buttons/icon.component';

/** One button on the sidebar's highlight pill; its click goes no further than its own `click`. */
@Component({
  selector: 'app-sidebar-highlight-item',
  imports: [IconComponent],
  template: `<button type="button" [class.active]="active()" [attr.aria-pressed]="active()" [disabled]="disabled()" (click)="choose($event)">
    <qor-icon [icon]="icon()" />
  </button>`,
  styles: `
    :host {
      display: block;
    }

    button {
      display: flex;
      align-items: center;
      justify-content: center;
      width: 40px;
      height: 44px;
      margin: 0;
      padding: 0;
      border: none;
      background: none;
      color: var(--foreground-fg-on-nav-drawer);
      font-size: 22px;
      cursor: pointer;
      opacity: 0.6;
      transition: opacity 0.15s;
    }

    button:is(:hover, :focus-visible, .active):not(:disabled) {
      opacity: 1;
    }

    button:disabled {
      opacity: 0.25;
      cursor: default;
    }
  `,
  host: { class: 'highlight-item' },
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class SidebarHighlightItemComponent {
  readonly icon = input.required<string>();
  readonly active = input.required<boolean>();
  readonly disabled = input(false);
  // Named as the DOM event it replaces: the DOM click itself never leaves the button.
  readonly click = output<MouseEvent>();

  protected choose(event: MouseEvent): void {
    event.preventDefault();
    event.stopPropagation();
    this.click.emit(event);
  }
}
