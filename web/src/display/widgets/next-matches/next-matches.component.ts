import { ChangeDetectionStrategy, Component, computed, inject, input } from '@angular/core';
import { toSignal } from '@angular/core/rxjs-interop';
import { TranslatePipe } from '@ngx-translate/core';

import type { DisplayScreen, DisplayWidget } from '../../../config/display/qor-display-config';
import type { Match, TournamentId } from '../../../engine';
import { LoggerFactory } from '../../../engine/logging/logger-factory';
import { followQuery } from '../../../ui-kit/tournament/follow-query';
import { TournamentProvider } from '../../../ui-kit/tournament/tournament-provider';
import { matchLineColumns } from '../matches/match-line-layout';
import { MatchLineComponent } from '../matches/match-line.component';
import { followSeveralDisciplines } from '../matches/several-disciplines';
import { resolveWidgetOptions } from '../resolve-widget-options';
import type { WidgetControlValues } from '../widget-definition';
import { NEXT_MATCHES_WIDGET } from '../widget-definitions';
import { nextMatchesRowHeight } from './next-matches-row-height';

const SHOWN_MATCHES = 10;

/** The matches that come next, planned ones too, in the columns of the running matches above them. */
@Component({
  selector: 'display-app-next-matches',
  imports: [MatchLineComponent, TranslatePipe],
  template: `
    @if (options()['showHeadline']) {
      <h2 class="headline">{{ 'DISPLAY-EXTERNAL-NEXT_MATCHES' | translate }}</h2>
    }
    @for (match of matches(); track match._id) {
      <display-app-match-line
        [match]="match"
        [columns]="columns()"
        [rowHeight]="rowHeight()"
        [severalDisciplines]="severalDisciplines()"
        [showTime]="false"
      />
    }
  `,
  styles: `
    :host {
      display: block;
      height: 100%;
      overflow: hidden;
      color: var(--color-external-text);
    }

    .headline {
      margin: 0 0 0.25em;
      color: var(--color-external-headline);
      font-family: var(--font-headline);
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
  host: { '[style.font-size.px]': 'options()["fontSize"]' },
})
export class NextMatchesComponent {
  readonly config = input.required<DisplayWidget>();
  readonly displayWidgetControlValues = input<WidgetControlValues>();
  readonly screenConfig = input<DisplayScreen>();

  private readonly provider = inject(TournamentProvider);
  private readonly log = LoggerFactory.get('NextMatches');

  protected readonly options = computed(
    () => resolveWidgetOptions(NEXT_MATCHES_WIDGET, this.config(), this.displayWidgetControlValues()).options,
  );
  protected readonly columns = computed(() => matchLineColumns(this.options()));
  protected readonly rowHeight = computed(() =>
    nextMatchesRowHeight(this.screenConfig(), this.displayWidgetControlValues(), this.options()['rowHeight']),
  );

  private readonly tournamentId = toSignal(this.provider.currentTournamentId$, { initialValue: '' as TournamentId });
  protected readonly matches = followQuery<TournamentId, Match[]>(
    () => this.tournamentId() || undefined,
    (id) => this.provider.streams.nextMatchesByTournament(id, { includePlanned: true, limit: SHOWN_MATCHES }),
    [],
    this.log,
  );
  protected readonly severalDisciplines = followSeveralDisciplines(this.provider, this.tournamentId, this.log);
}
