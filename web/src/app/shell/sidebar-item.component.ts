import { ChangeDetectionStrategy, Component, input, output } from '@angular/core';

import { IconComponent } from '../../ui-kit/buttons/icon.component';

/** One button of the application sidebar; its click goes no further than its own `click`. */
@Component({
  selector: 'app-sidebar-item',
  imports: [IconComponent],
  template: `<button type="button" [class.active]="active()" [attr.aria-pressed]="active()" (click)="choose($event)">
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
      width: 56px;
      height: 48px;
      margin: 0;
      padding: 0;
      border: none;
      background: none;
      color: var(--foreground-fg-on-nav-drawer);
      font-size: 24px;
      cursor: pointer;
      transition: color 0.15s;
    }

    button:is(:hover, :focus-visible, .active) {
      color: var(--accent-on-dark);
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class SidebarItemComponent {
  readonly icon = input.required<string>();
  readonly active = input.required<boolean>();
  // Named as the DOM event it replaces: the DOM click itself never leaves the button.
  readonly click = output<MouseEvent>();

  protected choose(event: MouseEvent): void {
    event.preventDefault();
    event.stopPropagation();
    this.click.emit(event);
  }
}
