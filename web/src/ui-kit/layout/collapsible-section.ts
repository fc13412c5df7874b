import { Directive, input, OnChanges, output, signal, SimpleChanges } from '@angular/core';

/**
 * The open state of the accordions: open at first; a new value of the `open` input, or a click on the header,
 * turns it to that state and emits it.
 */
@Directive()
export abstract class CollapsibleSection implements OnChanges {
  readonly open = input<boolean>();
  readonly openChange = output<boolean>();

  protected readonly isOpen = signal(true);

  ngOnChanges(changes: SimpleChanges): void {
    const open = changes['open']?.currentValue as boolean | undefined;
    if (open !== undefined) this.setOpen(open);
  }

  protected toggle(): void {
    this.setOpen(!this.isOpen());
  }

  private setOpen(open: boolean): void {
    if (open === this.isOpen()) return;
    this.isOpen.set(open);
    this.openChange.emit(open);
  }
}
