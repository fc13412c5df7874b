import { ChangeDetectionStrategy, Component, input } from '@angular/core';
import { TranslatePipe } from '@ngx-translate/core';

import { CounterBadgeComponent } from './counter-badge.component';

/** A level-2 headline with a counter behind it. */
@Component({
  selector: 'qor-counter-headline',
  imports: [CounterBadgeComponent, TranslatePipe],
  template: `<h2>
    {{ headline() | translate }}
    @if (counterVisible()) {
      <qor-counter-badge [value]="count()" />
    }
  </h2>`,
  styles: `
    h2 {
      display: flex;
      align-items: center;
      gap: 8px;
      margin: 0;
    }

    qor-counter-badge {
      font-size: 18px;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class CounterHeadlineComponent {
  readonly headline = input.required<string>();
  readonly count = input<number | string>();
  readonly counterVisible = input(true);
}
