import {
  AfterViewInit,
  ChangeDetectionStrategy,
  Component,
  computed,
  DestroyRef,
  effect,
  ElementRef,
  inject,
  input,
  signal,
  untracked,
  viewChild,
} from '@angular/core';

/** Before the container first measures itself: the content has settled by then. */
export const SCROLL_START_DELAY_MS = 2_000;
/** How long the end of the content stays in view before the way back to the top. */
export const SCROLL_END_PAUSE_MS = 5_000;
/** How long the smooth way back takes before scrolling starts again. */
export const SCROLL_RETURN_MS = 3_000;
/** Content at most this much taller than the container never scrolls by itself. */
export const SCROLL_MIN_OVERFLOW_PX = 10;

/**
 * A container for long lists: scrolled by hand, or by itself at 5 × `scrollSpeed` pixels a second down to the end,
 * back to the top, and again. With more than one column its content is a grid of equal columns.
 */
@Component({
  selector: 'qor-scroll-container',
  template: `<div
    #content
    class="content"
    [class.grid]="columns() > 1"
    [style.grid-template-columns]="columns() > 1 ? 'repeat(' + columns() + ', minmax(0, 1fr))' : null"
  >
    <ng-content />
  </div>`,
  styles: `
    :host {
      display: block;
      min-height: 0;
      overflow: hidden;
    }

    :host(.manual:not(.automatic)) {
      overflow-y: auto;
    }

    :host(.hide-scrollbars) {
      scrollbar-width: none;
    }

    :host(.hide-scrollbars)::-webkit-scrollbar {
      display: none;
    }

    .content.grid {
      display: grid;
      gap: 1em;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
  host: {
    '[class.manual]': 'manualScroll()',
    '[class.automatic]': 'automaticScrolling()',
    '[class.hide-scrollbars]': 'hideScrollbars()',
  },
})
export class ScrollContainerComponent implements AfterViewInit {
  readonly scrollSpeed = input(30);
  readonly scale = input(1);
  readonly columns = input(1);
  readonly automaticScrolling = input(false);
  readonly manualScroll = input(true);
  readonly hideScrollbars = input(false);

  private readonly host = inject<ElementRef<HTMLElement>>(ElementRef).nativeElement;
  private readonly content = viewChild.required<ElementRef<HTMLElement>>('content');
  private readonly initialised = signal(false);
  private readonly maxScroll = signal(0);
  private readonly canScroll = computed(() => this.maxScroll() > SCROLL_MIN_OVERFLOW_PX);

  private running = false;
  private position = 0;
  private lastFrame: number | undefined;
  private frame: number | undefined;
  private readonly timers = new Set<ReturnType<typeof setTimeout>>();
  private observer: ResizeObserver | undefined;

  constructor() {
    effect(() => {
      this.scale();
      if (this.initialised()) untracked(() => this.measure());
    });
    effect(() => {
      this.automaticScrolling();
      untracked(() => this.follow());
    });
    inject(DestroyRef).onDestroy(() => {
      this.stop();
      this.clearTimers();
      this.observer?.disconnect();
    });
  }

  ngAfterViewInit(): void {
    this.later(SCROLL_START_DELAY_MS, () => this.initialise());
  }

  private initialise(): void {
    if (typeof ResizeObserver !== 'undefined') {
      this.observer = new ResizeObserver(() => this.measure());
      this.observer.observe(this.content().nativeElement);
    }
    this.initialised.set(true);
    this.measure();
  }

  private measure(): void {
    const visible = this.host.clientHeight / this.scale();
    this.maxScroll.set(this.content().nativeElement.offsetHeight - visible);
    this.follow();
  }

  /** Scrolls while asked to and while there is something to scroll, once initialised. */
  private follow(): void {
    if (this.initialised() && this.automaticScrolling() && this.canScroll()) this.start();
    else this.stop();
  }

  private start(): void {
    if (this.running) return;
    this.running = true;
    this.position = 0;
    this.lastFrame = undefined;
    this.requestFrame();
  }

  private stop(): void {
    if (!this.running) return;
    this.running = false;
    if (this.frame !== undefined) cancelAnimationFrame(this.frame);
    this.frame = undefined;
    this.clearTimers();
    this.position = 0;
    this.host.scrollTop = 0;
  }

  private requestFrame(): void {
    this.frame = requestAnimationFrame((time) => this.advance(time));
  }

  private advance(time: number): void {
    this.frame = undefined;
    const elapsed = this.lastFrame === undefined ? 0 : (time - this.lastFrame) / 1000;
    this.lastFrame = time;
    const max = this.maxScroll();
    this.position = Math.min(max, this.position + 5 * this.scrollSpeed() * elapsed);
    this.host.scrollTop = this.position * this.scale();
    if (this.position < max) {
      this.requestFrame();
      return;
    }
    this.later(SCROLL_END_PAUSE_MS, () => {
      this.host.scrollTo({ top: 0, behavior: 'smooth' });
      this.later(SCROLL_RETURN_MS, () => {
        this.position = 0;
        this.lastFrame = undefined;
        this.requestFrame();
      });
    });
  }

  private later(delay: number, run: () => void): void {
    const timer = setTimeout(() => {
      this.timers.delete(timer);
      run();
    }, delay);
    this.timers.add(timer);
  }

  private clearTimers(): void {
    for (const timer of this.timers) clearTimeout(timer);
    this.timers.clear();
  }
}
