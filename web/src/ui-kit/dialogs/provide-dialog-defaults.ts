import { DEFAULT_DIALOG_CONFIG, DialogConfig } from '@angular/cdk/dialog';
import { Provider } from '@angular/core';

/** Class of the dialogs' backdrop, drawn in `--backdrop-color` at `--backdrop-opacity` (dialog-backdrop.css). */
export const DIALOG_BACKDROP_CLASS = 'qor-dialog-backdrop';

/** Every dialog carries the class "qor", so the application's rules reach into it, over the kit's backdrop. */
export function provideDialogDefaults(): Provider {
  const defaults: DialogConfig = { panelClass: 'qor', backdropClass: DIALOG_BACKDROP_CLASS, hasBackdrop: true };
  return { provide: DEFAULT_DIALOG_CONFIG, useValue: defaults };
}
