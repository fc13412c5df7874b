import {
  afterNextRender,
  ChangeDetectionStrategy,
  Component,
  computed,
  effect,
  ElementRef,
  ErrorHandler,
  inject,
  input,
  output,
  signal,
  viewChild,
} from '@angular/core';
import { TranslatePipe } from '@ngx-translate/core';

import { AppStateService } from '../clock/app-state.service';
import type { StoredTransaction } from '../tournament-store/stored-transaction';
import { pathThrough } from './timeline-path';
import { layoutTimeline, NODE_RADIUS, type TimelineNode } from './transaction-timeline-layout';
import { TransactionTooltipComponent } from './transaction-tooltip.component';

const LABEL_OFFSET = 25;

/**
 * The stored transactions as branches, one colour per machine. A click on a
 * node selects the path from transaction 0 through it to its branch's end.
 */
@Component({
  selector: 'app-transaction-timeline',
  imports: [TransactionTooltipComponent, TranslatePipe],
  template: `
    @if (layout().nodes.length === 0) {
      <p class="empty">{{ 'SYNC-TIMELINE-EMPTY_STATE' | translate }}</p>
    } @else {
      <div class="timeline">
        <div class="labels" [style.height.px]="layout().viewBox.height">
          @for (branch of layout().branches; track branch.branchIndex) {
            <span
              class="branch-label"
              [attr.data-branch]="branch.branchIndex"
              [style.top.px]="branch.startNode.y - layout().viewBox.y - 12"
              [style.--branch-color]="branch.color"
              >{{ branch.machineName }}</span
            >
          }
        </div>
        <div #drawing class="drawing">
          <svg
            [attr.width]="layout().viewBox.width"
            [attr.height]="layout().viewBox.height"
            [attr.viewBox]="viewBoxText()"
            (click)="clear()"
          >
            @for (node of layout().nodes; track node.transaction._id) {
              @for (child of node.children; track child.transaction._id) {
                <line
                  [attr.x1]="node.x"
                  [attr.y1]="node.y"
                  [attr.x2]="child.x"
                  [attr.y2]="child.y"
                  [attr.stroke]="child.branchColor"
                  [class.deleted]="child.deleted"
                  [class.selected]="selected().has(child.transaction.internalId)"
                />
              }
            }
            @for (node of layout().nodes; track node.transaction._id) {
              <circle
                class="node"
                [attr.cx]="node.x"
                [attr.cy]="node.y"
                [attr.r]="radius"
                [attr.fill]="node.branchColor"
                [attr.stroke]="node.branchColor"
                [attr.data-internal-id]="node.transaction.internalId"
                [attr.data-number]="node.transaction.number"
                [class.deleted]="node.deleted"
                [class.selected]="selected().has(node.transaction.internalId)"
                (click)="select(node, $event)"
                (mouseenter)="hovered.set({ node, element: $any($event.target) })"
                (mouseleave)="hovered.set(undefined)"
              />
              <text [attr.x]="node.x" [attr.y]="node.y + labelOffset" text-anchor="middle">
                {{ node.transaction.number }}
              </text>
            }
          </svg>
        </div>
      </div>
      <div class="legend">
        <span class="active">{{ 'SYNC-TIMELINE_LEGEND-ACTIVE_TRANSACTION' | translate }}</span>
        <span class="deleted">{{ 'SYNC-TIMELINE_LEGEND-DELETED_TRANSACTION' | translate }}</span>
      </div>
      <app-transaction-tooltip
        [node]="hovered()?.node"
        [anchor]="hovered()?.element"
        [visible]="hovered() !== undefined"
        (dismissed)="hovered.set(undefined)"
      />
    }
  `,
  styles: `
    .timeline {
      display: flex;
    }

    .labels {
      position: relative;
      flex: none;
      width: 120px;
    }

    .branch-label {
      position: absolute;
      left: 0;
      max-width: 112px;
      padding: 2px 8px;
      border-radius: 12px;
      overflow: hidden;
      font-size: 12px;
      white-space: nowrap;
      text-overflow: ellipsis;
      color: var(--foreground-fg-on-color, #fff);
      background: var(--branch-color);
    }

    .drawing {
      flex: 1;
      overflow-x: auto;
    }

    line {
      stroke-width: 2;
    }

    line.selected {
      stroke-width: 4;
    }

    line.deleted {
      stroke-dasharray: 4 4;
      opacity: 0.4;
    }

    circle {
      cursor: pointer;
      stroke-width: 2;
    }

    circle.deleted {
      fill: var(--background-bg-cards);
      opacity: 0.6;
    }

    circle.selected {
      stroke: var(--foreground-fg-default);
      stroke-width: 3;
    }

    text {
      font-size: 11px;
      fill: var(--foreground-fg-muted);
      pointer-events: none;
    }

    .legend {
      display: flex;
      gap: 16px;
      margin-top: 8px;
      font-size: 12px;
    }

    .legend .deleted {
      opacity: 0.6;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class TransactionTimelineComponent {
  readonly transactions = input.required<readonly StoredTransaction[]>();
  readonly selectedTransactionIds = input<readonly string[]>([]);
  readonly branchSelected = output<string[]>();

  private readonly errors = inject(ErrorHandler);
  private readonly ownMachineId = inject(AppStateService).currentMachineId;
  private readonly drawing = viewChild<ElementRef<HTMLElement>>('drawing');
  /** The clicked node's transaction: the path is rebuilt from it whenever the transactions change. */
  private readonly clicked = signal<string | undefined>(undefined);

  protected readonly radius = NODE_RADIUS;
  protected readonly labelOffset = LABEL_OFFSET;
  protected readonly hovered = signal<{ node: TimelineNode; element: Element } | undefined>(undefined);
  protected readonly layout = computed(() => layoutTimeline(this.transactions(), this.ownMachineId));
  protected readonly selected = computed(() => new Set(this.selectedTransactionIds()));
  protected readonly viewBoxText = computed(() => {
    const { x, y, width, height } = this.layout().viewBox;
    return `${x} ${y} ${width} ${height}`;
  });

  constructor() {
    // The newest transactions are on the right.
    afterNextRender(() => this.scrollToEnd());
    effect(() => this.reselect(this.layout().nodes));
  }

  protected select(node: TimelineNode, event: Event): void {
    event.stopPropagation();
    this.clicked.set(undefined);
    this.branchSelected.emit([]);
    try {
      const path = pathThrough(node);
      this.clicked.set(node.transaction.internalId);
      this.branchSelected.emit(path.map((each) => each.transaction.internalId));
    } catch (error: unknown) {
      this.errors.handleError(error);
    }
  }

  protected clear(): void {
    this.clicked.set(undefined);
    this.branchSelected.emit([]);
  }

  /** After a rebuild, the path through the clicked node again, which may have grown; a path that broke clears. */
  private reselect(nodes: readonly TimelineNode[]): void {
    const clicked = this.clicked();
    if (clicked === undefined) return;
    const node = nodes.find((each) => each.transaction.internalId === clicked);
    try {
      if (!node) throw new Error('The chosen transaction is gone');
      this.branchSelected.emit(pathThrough(node).map((each) => each.transaction.internalId));
    } catch {
      this.clicked.set(undefined);
      this.branchSelected.emit([]);
    }
  }

  private scrollToEnd(): void {
    const element = this.drawing()?.nativeElement;
    if (element) element.scrollLeft = element.scrollWidth;
  }
}
