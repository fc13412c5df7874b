import { ChangeDetectionStrategy, Component, input } from '@angular/core';
import { TranslatePipe } from '@ngx-translate/core';

import { IconComponent } from '../buttons/icon.component';
import { CollapsibleSection } from './collapsible-section';

/** A section with a clickable header that shows or hides its content. */
@Component({
  selector: 'qor-accordion',
  imports: [IconComponent, TranslatePipe],
  template: `
    <button type="button" class="header" [attr.aria-expanded]="isOpen()" (click)="toggle()">
      <qor-icon class="triangle" [class.open]="isOpen()" icon="arrow_right" />
      {{ headline() | translate }}
    </button>
    @if (isOpen()) {
      <div class="content"><ng-content /></div>
    }
  `,
  styleUrl: './collapsible-header.css',
  styles: `
    .header {
      gap: 4px;
      padding: 4px 0;
      font-size: 18px;
    }

    .triangle {
      transition: transform 0.15s;
    }

    .triangle.open {
      transform: rotate(90deg);
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class AccordionComponent extends CollapsibleSection {
  readonly headline = input('');
}
