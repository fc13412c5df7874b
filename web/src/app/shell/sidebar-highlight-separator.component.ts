import { ChangeDetectionStrategy, Component } from '@angular/core';

/** A short line between two groups of the highlight pill's items. */
@Component({
  selector: 'app-sidebar-highlight-separator',
  template: '',
  styles: `
    :host {
      display: block;
      width: 20px;
      height: 1px;
      margin: 4px auto;
      background: var(--foreground-fg-on-nav-drawer);
      opacity: 0.4;
    }
  `,
  host: { class: 'highlight-item', role: 'separator' },
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class SidebarHighlightSeparatorComponent {}
