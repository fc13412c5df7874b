import { DestroyRef, ElementRef, inject } from '@angular/core';

/**
 * The click rule of every kit button, installed on its host: a click does nothing by default and goes no further
 * than the button. While the button is disabled it is stopped on its way in, so neither the page's handler on the
 * button nor a menu trigger on it sees it; while enabled, the listeners on the button itself run (they are its
 * output). Call it while the button is being created.
 */
export function applyClickRule(isDisabled: () => boolean): void {
  const host = inject<ElementRef<HTMLElement>>(ElementRef).nativeElement;
  const rejectWhileDisabled = (event: Event) => {
    if (isDisabled()) {
      event.preventDefault();
      event.stopImmediatePropagation();
    }
  };
  const stopAtButton = (event: Event) => {
    event.preventDefault();
    event.stopPropagation();
  };
  host.addEventListener('click', rejectWhileDisabled, { capture: true });
  host.addEventListener('click', stopAtButton);
  inject(DestroyRef).onDestroy(() => {
    host.removeEventListener('click', rejectWhileDisabled, { capture: true });
    host.removeEventListener('click', stopAtButton);
  });
}
