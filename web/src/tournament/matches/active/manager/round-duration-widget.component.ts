import { ChangeDetectionStrategy, Component } from '@angular/core';

import { SidebarAccordionComponent } from '../../../../ui-kit/layout/sidebar-accordion.component';
import { DurationTreeComponent } from './duration-tree.component';
import { durationWidgetState } from './duration-widget';

/** How long rounds take on average; a round counts once it has no match left. */
@Component({
  selector: 'app-round-duration-widget',
  imports: [DurationTreeComponent, SidebarAccordionComponent],
  template: `
    <qor-sidebar-accordion headline="TOURNAMENT-MANAGER_HEADLINE-AVERAGE_ROUND_DURATION" [titleSuffix]="state.average()">
      <app-duration-tree [tree]="state.tree()" />
    </qor-sidebar-accordion>
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class RoundDurationWidgetComponent {
  protected readonly state = durationWidgetState('round');
}
