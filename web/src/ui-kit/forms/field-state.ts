import { ConnectedPosition } from '@angular/cdk/overlay';
import { Signal } from '@angular/core';

/** What the field frame shows of its control. */
export interface FieldState {
  /** A translation key. */
  readonly label: Signal<string>;
  /** The id of the element the label names. */
  readonly id: string;
  /** Whether the label sits on the outline rather than inside the field. */
  readonly floating: Signal<boolean>;
  /** Whether the field is being worked in (focused, or its panel open). */
  readonly active: Signal<boolean>;
  readonly invalid: Signal<boolean>;
  readonly disabled: Signal<boolean>;
  readonly errorText: Signal<string>;
}

/** Where a field's panel opens: below the field, else above it, aligned at its start (or its end). */
export function panelPositions(align: 'start' | 'end'): ConnectedPosition[] {
  return [
    { originX: align, originY: 'bottom', overlayX: align, overlayY: 'top', offsetY: 4 },
    { originX: align, originY: 'top', overlayX: align, overlayY: 'bottom', offsetY: -4 },
  ];
}
