import { ChangeDetectionStrategy, Component, computed, inject, input } from '@angular/core';
import { TranslatePipe, TranslateService } from '@ngx-translate/core';

import { DateFormatService } from '../../ui-kit/dates/date-format.service';
import { ChangeInfoComponent } from './change-info.component';
import type { TimelineNode } from './transaction-timeline-layout';

/** One transaction: its name and number, when, on which machine, and each change. */
@Component({
  selector: 'app-transaction-info',
  imports: [ChangeInfoComponent, TranslatePipe],
  template: `
    <div class="title">
      {{ 'SYNC-TRANSACTION-' + node().transaction.name | translate }} #{{ node().transaction.number }}
    </div>
    <div class="time">{{ time() }}</div>
    @if (node().machineName) {
      <span class="machine" [style.--branch-color]="node().branchColor">{{ node().machineName }}</span>
    }
    @for (change of node().transaction.changes; track $index) {
      <app-change-info [change]="change" />
    }
  `,
  styles: `
    :host {
      display: flex;
      flex-direction: column;
      gap: 4px;
    }

    .title {
      font-weight: 600;
    }

    .machine {
      align-self: flex-start;
      padding: 2px 8px;
      border-radius: 12px;
      font-size: 12px;
      color: var(--foreground-fg-on-color, #fff);
      background: var(--branch-color);
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class TransactionInfoComponent {
  readonly node = input.required<TimelineNode>();

  private readonly dates = inject(DateFormatService);
  private readonly translate = inject(TranslateService);

  protected readonly time = computed(() => {
    const when = new Date(this.node().transaction.timestamp);
    if (when.toDateString() !== new Date().toDateString()) return this.dates.format(when, 'dateTimeSeconds');
    return this.translate.instant('SYNC-TOOLTIP-TODAY', { time: this.dates.format(when, 'time') });
  });
}
