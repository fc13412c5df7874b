import { ChangeDetectionStrategy, Component, input } from '@angular/core';

import { IconComponent } from '../buttons/icon.component';

/** The lives left to a last-one-standing entry; a skull once none are left. */
@Component({
  selector: 'qor-lms-lives',
  imports: [IconComponent],
  template: `@if (lives() > 0) {{{ lives() }}} @else {<qor-icon icon="skull" />}`,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class LmsLivesComponent {
  readonly lives = input(0);
}
