import { DestroyRef, Directive, ElementRef, inject, input } from '@angular/core';

const WHEEL_FACTOR = 0.15;

/** Turns the mouse wheel into horizontal scrolling of its host; the wheel event goes no further. */
@Directive({ selector: '[qorHorizontalScroll]' })
export class HorizontalScrollDirective {
  readonly qorHorizontalScrollReverse = input(false);

  constructor() {
    const host = inject<ElementRef<HTMLElement>>(ElementRef).nativeElement;
    const scroll = (event: WheelEvent) => {
      event.preventDefault();
      event.stopPropagation();
      const direction = this.qorHorizontalScrollReverse() ? 1 : -1;
      host.scrollLeft += direction * WHEEL_FACTOR * (event.deltaY - event.deltaX);
    };
    // Not passive: the page must not scroll vertically as well.
    host.addEventListener('wheel', scroll, { passive: false });
    inject(DestroyRef).onDestroy(() => host.removeEventListener('wheel', scroll));
  }
}
