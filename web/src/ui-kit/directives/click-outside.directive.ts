import { DOCUMENT } from '@angular/common';
import { DestroyRef, Directive, ElementRef, inject, output } from '@angular/core';

/** Emits every click in the document whose target is an element outside the host. */
@Directive({ selector: '[qorClickOutside]' })
export class ClickOutsideDirective {
  readonly qorClickOutside = output<MouseEvent>();

  constructor() {
    const host = inject<ElementRef<HTMLElement>>(ElementRef).nativeElement;
    const document = inject(DOCUMENT);
    const listen = (event: MouseEvent) => {
      const target = event.target;
      if (target instanceof Element && !host.contains(target)) this.qorClickOutside.emit(event);
    };
    document.addEventListener('click', listen);
    inject(DestroyRef).onDestroy(() => document.removeEventListener('click', listen));
  }
}
