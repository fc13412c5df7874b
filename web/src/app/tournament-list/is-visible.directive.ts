import { DestroyRef, Directive, ElementRef, inject, output } from '@angular/core';

/** Tells each time its element's parent comes into the viewport. */
@Directive({ selector: '[qorIsVisible]' })
export class IsVisibleDirective {
  readonly isVisible = output<void>();

  constructor() {
    const parent = (inject(ElementRef).nativeElement as HTMLElement).parentElement;
    if (!parent || typeof IntersectionObserver === 'undefined') return;
    const observer = new IntersectionObserver((entries) => {
      if (entries.some((entry) => entry.isIntersecting)) this.isVisible.emit();
    });
    observer.observe(parent);
    inject(DestroyRef).onDestroy(() => observer.disconnect());
  }
}
