import { Directive, model, Signal } from '@angular/core';

/** The selection of a strip of tabs: its children select themselves and ask whether they are the active one. */
@Directive()
export abstract class TabStrip {
  readonly selectedIndex = model(0);

  abstract readonly tabs: Signal<readonly object[]>;

  select(tab: object): void {
    const index = this.tabs().indexOf(tab);
    if (index >= 0) this.selectedIndex.set(index);
  }

  isActive(tab: object): boolean {
    return this.tabs()[this.selectedIndex()] === tab;
  }
}
