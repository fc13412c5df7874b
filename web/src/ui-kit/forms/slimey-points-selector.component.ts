import {
  afterNextRender,
  afterRenderEffect,
  ChangeDetectionStrategy,
  Component,
  computed,
  DestroyRef,
  effect,
  ElementRef,
  inject,
  input,
  output,
  signal,
  viewChild,
} from '@angular/core';

import { IconButtonComponent } from '../buttons/icon-button.component';
import { HorizontalScrollDirective } from '../directives/horizontal-scroll.directive';
import { CELL_WIDTH, cellIndex, EXTRA_POINTS, startOffset, visibleLimit } from './points-strip';
import { SlimeyHighlight } from './slimey-highlight';

// A new points value moves the highlight only after the strip has taken it.
const POINTS_DELAY_MS = 1;

/** A sideways scrolling strip of point values to pick a score from, with the gliding highlight. */
@Component({
  selector: 'qor-slimey-points-selector',
  imports: [HorizontalScrollDirective, IconButtonComponent],
  template: `
    <qor-icon-button
      class="arrow"
      size="small"
      tabindex="-1"
      [class.hidden]="!canScrollStart()"
      [icon]="reverse() ? 'add_circle' : 'remove_circle'"
      (click)="scrollByHalf(-1)"
    />
    <div #strip class="strip" qorHorizontalScroll [style.width.px]="stripWidth()" (scroll)="updateArrows()">
      <div class="cells" [style.width.px]="values().length * cellWidth">
        <span #highlight class="highlight"></span>
        @for (value of values(); track value) {
          <button type="button" class="cell" [class.active]="value === chosen()" (click)="pick(value)">
            {{ value }}
          </button>
        }
      </div>
    </div>
    <qor-icon-button
      class="arrow"
      size="small"
      tabindex="-1"
      [class.hidden]="!canScrollEnd()"
      [icon]="reverse() ? 'remove_circle' : 'add_circle'"
      (click)="scrollByHalf(1)"
    />
  `,
  styleUrl: './slimey-points-selector.component.css',
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class SlimeyPointsSelectorComponent {
  readonly max = input(0);
  readonly points = input<number | null>();
  readonly reverse = input(false);
  /** Set by callers; of no effect here. */
  readonly morePossible = input<unknown>();
  /** Set by callers; of no effect here (the strip follows its own size). */
  readonly resizeTrigger = input<unknown>();

  readonly pointsChanged = output<number>();

  protected readonly cellWidth = CELL_WIDTH;
  protected readonly chosen = signal<number | null>(null);
  protected readonly canScrollStart = signal(false);
  protected readonly canScrollEnd = signal(false);
  private readonly hostWidth = signal(0);
  private readonly limit = computed(() => visibleLimit(this.hostWidth()));
  protected readonly stripWidth = computed(() => (Math.min(this.limit(), this.max()) + 1) * CELL_WIDTH);
  protected readonly values = computed(() => {
    const values = Array.from({ length: this.max() + EXTRA_POINTS + 1 }, (_, value) => value);
    return this.reverse() ? values.reverse() : values;
  });

  private readonly host = inject<ElementRef<HTMLElement>>(ElementRef).nativeElement;
  private readonly strip = viewChild.required<ElementRef<HTMLElement>>('strip');
  private readonly highlightElement = viewChild.required<ElementRef<HTMLElement>>('highlight');
  private highlight: SlimeyHighlight | undefined;
  private startScrolled = false;

  constructor() {
    const destroyRef = inject(DestroyRef);
    afterNextRender(() => {
      this.highlight = new SlimeyHighlight(this.highlightElement().nativeElement, false);
      this.hostWidth.set(this.host.clientWidth);
      if (typeof ResizeObserver !== 'undefined') {
        const observer = new ResizeObserver(() => this.hostWidth.set(this.host.clientWidth));
        observer.observe(this.host);
        destroyRef.onDestroy(() => observer.disconnect());
      }
    });

    // Once the strip has its width, it scrolls the points (else the maximum) into view, once.
    afterRenderEffect(() => {
      const limit = this.limit();
      if (this.startScrolled || this.hostWidth() === 0) return;
      this.startScrolled = true;
      const strip = this.strip().nativeElement;
      const shown = this.validPoints(this.points()) ?? this.max();
      strip.scrollLeft = startOffset(shown, this.max(), limit, this.reverse(), strip.scrollWidth - strip.clientWidth);
      this.updateArrows();
    });

    effect((onCleanup) => {
      const points = this.validPoints(this.points());
      const timer = setTimeout(() => this.show(points), POINTS_DELAY_MS);
      onCleanup(() => clearTimeout(timer));
    });
  }

  protected pick(value: number): void {
    this.show(value);
    this.pointsChanged.emit(value);
  }

  protected scrollByHalf(direction: 1 | -1): void {
    const strip = this.strip().nativeElement;
    const step = Math.round((Math.min(this.limit(), this.max()) + 1) / 2) * CELL_WIDTH;
    const range = strip.scrollWidth - strip.clientWidth;
    const target = Math.min(Math.max(0, strip.scrollLeft + direction * step), Math.max(0, range));
    strip.scrollTo({ left: target, behavior: 'smooth' });
  }

  protected updateArrows(): void {
    const strip = this.strip().nativeElement;
    this.canScrollStart.set(strip.scrollLeft > 0);
    this.canScrollEnd.set(Math.ceil(strip.scrollLeft) < strip.scrollWidth - strip.clientWidth);
  }

  private show(points: number | null): void {
    this.chosen.set(points);
    if (points === null) {
      this.highlight?.remove();
      return;
    }
    const left = CELL_WIDTH * cellIndex(points, this.max(), this.reverse()) + 1;
    this.highlight?.place({ left, top: 2, width: 30, height: 30 });
  }

  private validPoints(points: number | null | undefined): number | null {
    return points === null || points === undefined || points < 0 ? null : points;
  }
}
