import { ChangeDetectionStrategy, Component, input } from '@angular/core';

import type { TournamentId } from '../../../../engine/records/ids';
import { CurrentRoundWidgetComponent } from './current-round-widget.component';
import { MatchDurationWidgetComponent } from './match-duration-widget.component';
import { PausedEntriesWidgetComponent } from './paused-entries-widget.component';
import { ReannouncementWidgetComponent } from './reannouncement-widget.component';
import { RoundDurationWidgetComponent } from './round-duration-widget.component';
import { StartDisciplineWidgetComponent } from './start-discipline-widget.component';
import { UnannouncedMatchesWidgetComponent } from './unannounced-matches-widget.component';

/** The sidebar's tools for running the venue, each a section of its own. */
@Component({
  selector: 'app-active-matches-manager',
  imports: [
    CurrentRoundWidgetComponent,
    MatchDurationWidgetComponent,
    PausedEntriesWidgetComponent,
    ReannouncementWidgetComponent,
    RoundDurationWidgetComponent,
    StartDisciplineWidgetComponent,
    UnannouncedMatchesWidgetComponent,
  ],
  template: `
    <app-start-discipline-widget [tournamentId]="tournamentId()" />
    <app-reannouncement-widget [tournamentId]="tournamentId()" />
    <app-paused-entries-widget [tournamentId]="tournamentId()" />
    <app-unannounced-matches-widget [tournamentId]="tournamentId()" />
    <app-current-round-widget [tournamentId]="tournamentId()" />
    <app-match-duration-widget />
    <app-round-duration-widget />
  `,
  styles: ':host { display: block; }',
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class ActiveMatchesManagerComponent {
  readonly tournamentId = input.required<TournamentId>();
}
