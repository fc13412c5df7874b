import { ChangeDetectionStrategy, Component, computed, inject, input } from '@angular/core';

import type { ActiveMatch, Court, CourtId, Match, MatchId, Reannouncement, TournamentId } from '../../../engine';
import { LoggerFactory } from '../../../engine/logging/logger-factory';
import { HighlightAnimationDirective } from '../../../ui-kit/presentation/highlight-animation.directive';
import { followQuery } from '../../../ui-kit/tournament/follow-query';
import { TournamentProvider } from '../../../ui-kit/tournament/tournament-provider';
import { type MatchLineColumns } from '../matches/match-line-layout';
import { MatchLineComponent } from '../matches/match-line.component';
import { sideReannouncement } from '../matches/side-reannouncement';

// A match stays marked as new for five minutes after its start.
const NEW_MATCH_SECONDS = 300;

/** One court with its match once that is announced; sides called again pulse. */
@Component({
  selector: 'display-app-court-row',
  imports: [HighlightAnimationDirective, MatchLineComponent],
  template: `
    <display-app-match-line
      qorHighlightAnimation
      [startTime]="highlightFrom()"
      [duration]="newMatchSeconds"
      [match]="match()"
      [columns]="columns()"
      [rowHeight]="rowHeight()"
      [courtName]="court()?.name ?? ''"
      [severalDisciplines]="severalDisciplines()"
      [calledSides]="calledSides()"
    />
  `,
  styles: `
    :host {
      display: block;
      --accent-primary: var(--color-external-active-match);
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
  host: { '[attr.data-court]': 'court()?.number' },
})
export class CourtRowComponent {
  readonly tournamentId = input.required<TournamentId>();
  readonly courtId = input.required<CourtId>();
  readonly columns = input.required<MatchLineColumns>();
  readonly rowHeight = input.required<number>();
  readonly severalDisciplines = input(false);
  readonly highlightNewMatches = input(true);

  protected readonly newMatchSeconds = NEW_MATCH_SECONDS;
  private readonly streams = inject(TournamentProvider).streams;
  private readonly log = LoggerFactory.get('CourtRow');

  protected readonly court = followQuery<CourtId, Court | null>(
    this.courtId,
    (id) => this.streams.courtById(id),
    null,
    this.log,
  );
  private readonly activeMatch = followQuery<CourtId, ActiveMatch | null>(
    this.courtId,
    (id) => this.streams.activeMatchByCourt(this.tournamentId(), id),
    null,
    this.log,
  );
  private readonly announcedId = computed(() => {
    const active = this.activeMatch();
    return active?.announced ? active.matchId : undefined;
  });
  private readonly announced = followQuery<MatchId, Match | null>(
    this.announcedId,
    (id) => this.streams.matchById(id),
    null,
    this.log,
  );
  private readonly reannouncements = followQuery<MatchId, Reannouncement[]>(
    this.announcedId,
    (id) => this.streams.reannouncementsByMatch(id),
    [],
    this.log,
  );
  // The match of the last announcement may still be held while the court has none.
  protected readonly match = computed(() => (this.announcedId() ? this.announced() : null));
  protected readonly calledSides = computed(() => {
    const sides = this.match()?.entries ?? [];
    return [0, 1].map((index) => !!sideReannouncement(this.reannouncements(), sides[index]));
  });
  // Without a start time the highlight shows nothing.
  protected readonly highlightFrom = computed(() => (this.highlightNewMatches() ? this.match()?.startTime : undefined));
}
