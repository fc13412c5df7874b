import { ChangeDetectionStrategy, Component } from '@angular/core';

/** The row of a dialog's buttons, right-aligned; with class "spread" over the whole width. */
@Component({
  selector: 'qor-dialog-actions',
  template: '<ng-content />',
  styles: `
    :host {
      display: flex;
      flex: none;
      flex-wrap: wrap;
      align-items: center;
      justify-content: flex-end;
      gap: 12px;
      padding: 16px 24px;
    }

    :host(.spread) {
      justify-content: space-between;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class DialogActionsComponent {}
