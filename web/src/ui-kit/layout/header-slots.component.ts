import { ChangeDetectionStrategy, Component } from '@angular/core';

/** The right-hand action area of the page header. */
@Component({
  selector: 'qor-header-actions',
  template: '<ng-content />',
  styles: ':host { display: flex; align-items: center; gap: 8px; }',
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class HeaderActionsComponent {}

/** The centre of the page header. */
@Component({
  selector: 'qor-header-center',
  template: '<ng-content />',
  styles: ':host { display: flex; align-items: center; justify-content: center; gap: 8px; }',
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class HeaderCenterComponent {}
