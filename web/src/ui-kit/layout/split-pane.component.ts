import { ChangeDetectionStrategy, Component, ElementRef, inject, input, output, signal } from '@angular/core';

import { clampSecondPane } from './split-pane-size';

/**
 * Two panes side by side with a draggable gutter between them. The second pane has a width of its own; the first
 * takes the rest. Dragging moves the gutter; its end reports the second pane's new width.
 */
@Component({
  selector: 'qor-split-pane',
  template: `
    <div class="first" [style.min-width.px]="firstMin()"><ng-content select="[qorSplitFirst]" /></div>
    <div
      class="gutter"
      role="separator"
      aria-orientation="vertical"
      [style.flex-basis.px]="gutter()"
      (pointerdown)="startDrag($event)"
      (pointermove)="drag($event)"
      (pointerup)="endDrag($event)"
      (pointercancel)="endDrag($event)"
    ></div>
    <div class="second" [style.width.px]="shownWidth()"><ng-content select="[qorSplitSecond]" /></div>
  `,
  styles: `
    :host {
      display: flex;
      align-items: stretch;
      min-height: 0;
    }
    .first {
      flex: 1 1 auto;
      min-height: 0;
      overflow: auto;
    }
    .second {
      flex: 0 0 auto;
      min-height: 0;
      overflow: auto;
    }
    .gutter {
      flex: 0 0 auto;
      cursor: col-resize;
      touch-action: none;
      background: linear-gradient(var(--border-default, #ddd), var(--border-default, #ddd)) center / 2px 32px no-repeat;
    }
    .gutter:hover,
    :host(.dragging) .gutter {
      background-size: 2px 100%;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
  host: { '[class.dragging]': 'dragStart() !== null' },
})
export class SplitPaneComponent {
  /** Width of the second pane. */
  readonly secondSize = input(440);
  readonly secondMin = input(0);
  readonly secondMax = input(Number.POSITIVE_INFINITY);
  readonly firstMin = input(0);
  readonly gutter = input(16);

  /** The second pane's width when a drag ends. */
  readonly dragEnd = output<number>();

  private readonly host = inject<ElementRef<HTMLElement>>(ElementRef);
  protected readonly dragStart = signal<{ x: number; width: number } | null>(null);
  private readonly dragWidth = signal<number | null>(null);

  protected shownWidth(): number {
    return this.dragWidth() ?? this.secondSize();
  }

  protected startDrag(event: PointerEvent): void {
    if (event.button !== 0) return;
    event.preventDefault();
    (event.target as HTMLElement).setPointerCapture?.(event.pointerId);
    this.dragStart.set({ x: event.clientX, width: this.shownWidth() });
  }

  protected drag(event: PointerEvent): void {
    const start = this.dragStart();
    if (start) this.dragWidth.set(this.clamp(start.width + start.x - event.clientX));
  }

  protected endDrag(event: PointerEvent): void {
    const start = this.dragStart();
    if (!start) return;
    const width = this.clamp(start.width + start.x - event.clientX);
    this.dragStart.set(null);
    this.dragWidth.set(null);
    this.dragEnd.emit(width);
  }

  private clamp(requested: number): number {
    return clampSecondPane(requested, {
      total: this.host.nativeElement.getBoundingClientRect().width,
      gutter: this.gutter(),
      firstMin: this.firstMin(),
      secondMin: this.secondMin(),
      secondMax: this.secondMax(),
    });
  }
}
