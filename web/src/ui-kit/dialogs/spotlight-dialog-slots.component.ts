import { ChangeDetectionStrategy, Component } from '@angular/core';

/** A picture that takes the place of the spotlight dialog's icon bubble. */
@Component({
  selector: 'qor-spotlight-dialog-hero',
  template: '<ng-content />',
  styles: ':host { display: flex; justify-content: center; }',
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class SpotlightDialogHeroComponent {}

/** The spotlight dialog's buttons: a centred, wrapping row. */
@Component({
  selector: 'qor-spotlight-dialog-actions',
  template: '<ng-content />',
  styles: `
    :host {
      display: flex;
      flex-wrap: wrap;
      justify-content: center;
      gap: 16px;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class SpotlightDialogActionsComponent {}
