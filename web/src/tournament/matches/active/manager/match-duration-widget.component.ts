import { ChangeDetectionStrategy, Component } from '@angular/core';

import { SidebarAccordionComponent } from '../../../../ui-kit/layout/sidebar-accordion.component';
import { DurationTreeComponent } from './duration-tree.component';
import { durationWidgetState } from './duration-widget';

/** How long matches take on average, by stage, group and round; closed until asked for. */
@Component({
  selector: 'app-match-duration-widget',
  imports: [DurationTreeComponent, SidebarAccordionComponent],
  template: `
    <qor-sidebar-accordion headline="TOURNAMENT-MANAGER_HEADLINE-AVERAGE_MATCH_DURATION" [titleSuffix]="state.average()" [open]="false">
      <app-duration-tree [tree]="state.tree()" />
    </qor-sidebar-accordion>
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class MatchDurationWidgetComponent {
  protected readonly state = durationWidgetState('match');
}
