import { CdkMenuTrigger } from '@angular/cdk/menu';
import { Directive, inject, signal } from '@angular/core';
import { takeUntilDestroyed } from '@angular/core/rxjs-interop';

/** On a menu trigger: the class `open` while its menu is open. */
@Directive({
  selector: '[qorMenuTriggerOpen]',
  host: { '[class.open]': 'open()' },
})
export class MenuTriggerOpenDirective {
  protected readonly open = signal(false);

  constructor() {
    const trigger = inject(CdkMenuTrigger, { self: true });
    this.open.set(trigger.isOpen());
    trigger.opened.pipe(takeUntilDestroyed()).subscribe(() => this.open.set(true));
    trigger.closed.pipe(takeUntilDestroyed()).subscribe(() => this.open.set(false));
  }
}
