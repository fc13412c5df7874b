import { ChangeDetectionStrategy, Component, input } from '@angular/core';
import { TranslatePipe } from '@ngx-translate/core';

import { IconComponent } from '../buttons/icon.component';
import { CollapsibleSection } from './collapsible-section';

/** An accordion for side panels: a full-width header button with the headline and a suffix on the right. */
@Component({
  selector: 'qor-sidebar-accordion',
  imports: [IconComponent, TranslatePipe],
  template: `
    <button type="button" class="header" [attr.aria-expanded]="isOpen()" (click)="toggle()">
      <qor-icon [icon]="isOpen() ? 'expand_more' : 'expand_less'" />
      <span class="headline">{{ headline() | translate }}</span>
      @if (titleSuffix()) {
        <span class="suffix">{{ titleSuffix() }}</span>
      }
    </button>
    @if (isOpen()) {
      <div class="content"><ng-content /></div>
    }
  `,
  styleUrl: './collapsible-header.css',
  styles: `
    .header {
      gap: 8px;
      height: 40px;
      padding: 0 8px;
      font-size: 14px;
    }

    .header:hover {
      background: var(--background-bg-hover);
    }

    qor-icon {
      font-size: 24px;
    }

    .headline {
      flex: 1;
    }

    .suffix {
      font-weight: 700;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class SidebarAccordionComponent extends CollapsibleSection {
  readonly headline = input('');
  readonly titleSuffix = input('');
}
