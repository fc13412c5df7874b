import { ChangeDetectionStrategy, Component, input, output } from '@angular/core';

import { BUTTON_AXES } from './button-axes.directive';
import { SplitButtonComponent } from './split-button.component';

/** One choice of a dropdown button: a translated label with its parameters, its value and an optional icon. */
export interface DropdownButtonItem<T = unknown> {
  readonly label: string;
  readonly params?: Record<string, unknown>;
  readonly value: T;
  readonly icon?: string;
}

/** A split button: the first item is the main button, the arrow opens a menu of the others. */
@Component({
  selector: 'qor-dropdown-button',
  imports: [SplitButtonComponent],
  template: `<qor-split-button
    [main]="items()[0]"
    [entries]="items().slice(1)"
    [disabled]="disabled()"
    [tabindex]="tabindex()"
    (mainChosen)="chooseMain($event)"
    (chosen)="buttonClicked.emit($event)"
  />`,
  styles: ':host { display: inline-flex; vertical-align: middle; } :host(.disabled) { pointer-events: none; opacity: 0.5; }',
  changeDetection: ChangeDetectionStrategy.OnPush,
  hostDirectives: [BUTTON_AXES],
  host: { '[class.disabled]': 'disabled()' },
})
export class DropdownButtonComponent<T = unknown> {
  readonly disabled = input(false);
  readonly tabindex = input<number | string>();
  readonly items = input<readonly DropdownButtonItem<T>[]>([]);

  /** The chosen item's value; undefined from the main part of a button without items. */
  readonly buttonClicked = output<T>();

  // Without items the main part has no value: the output passes that on rather than inventing one.
  protected chooseMain(value: T | undefined): void {
    this.buttonClicked.emit(value as T);
  }
}
