import { CdkConnectedOverlay, type ConnectedPosition, Overlay } from '@angular/cdk/overlay';
import { ChangeDetectionStrategy, Component, inject, input, output } from '@angular/core';

import { TransactionInfoComponent } from './transaction-info.component';
import type { TimelineNode } from './transaction-timeline-layout';

const GAP = 8;
/** Above the node, else below, else right, else left. */
const POSITIONS: ConnectedPosition[] = [
  { originX: 'center', originY: 'top', overlayX: 'center', overlayY: 'bottom', offsetY: -GAP },
  { originX: 'center', originY: 'bottom', overlayX: 'center', overlayY: 'top', offsetY: GAP },
  { originX: 'end', originY: 'center', overlayX: 'start', overlayY: 'center', offsetX: GAP },
  { originX: 'start', originY: 'center', overlayX: 'end', overlayY: 'center', offsetX: -GAP },
];

/** The details of the hovered transaction, beside its node; closed when the page scrolls. */
@Component({
  selector: 'app-transaction-tooltip',
  imports: [CdkConnectedOverlay, TransactionInfoComponent],
  template: `
    @if (anchor(); as anchor) {
      <ng-template
        cdkConnectedOverlay
        [cdkConnectedOverlayOrigin]="anchor"
        [cdkConnectedOverlayOpen]="visible() && node() !== undefined"
        [cdkConnectedOverlayPositions]="positions"
        [cdkConnectedOverlayScrollStrategy]="closeOnScroll"
        (detach)="dismissed.emit()"
      >
        @if (node(); as node) {
          <app-transaction-info class="transaction-tooltip" [node]="node" />
        }
      </ng-template>
    }
  `,
  styles: `
    .transaction-tooltip {
      max-width: 320px;
      padding: 8px 12px;
      border-radius: 8px;
      background: var(--background-bg-cards);
      box-shadow: var(--shadow-overlay);
      pointer-events: none;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class TransactionTooltipComponent {
  readonly node = input<TimelineNode>();
  readonly anchor = input<Element>();
  readonly visible = input(false);
  readonly dismissed = output<void>();

  protected readonly positions = POSITIONS;
  protected readonly closeOnScroll = inject(Overlay).scrollStrategies.close();
}
