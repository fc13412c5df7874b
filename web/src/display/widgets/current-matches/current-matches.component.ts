import { ChangeDetectionStrategy, Component, computed, inject, input } from '@angular/core';
import { toSignal } from '@angular/core/rxjs-interop';
import { TranslatePipe } from '@ngx-translate/core';

import type { CourtId, TournamentId } from '../../../engine';
import { LoggerFactory } from '../../../engine/logging/logger-factory';
import { followQuery } from '../../../ui-kit/tournament/follow-query';
import { TournamentProvider } from '../../../ui-kit/tournament/tournament-provider';
import type { DisplayWidget } from '../../../config/display/qor-display-config';
import { matchLineColumns, matchLineTemplate } from '../matches/match-line-layout';
import { followSeveralDisciplines } from '../matches/several-disciplines';
import { resolveWidgetOptions } from '../resolve-widget-options';
import type { WidgetControlValues } from '../widget-definition';
import { CURRENT_MATCHES_WIDGET } from '../widget-definitions';
import { CourtRowComponent } from './court-row.component';

/** Every active court of the tournament with its announced match, in columns. */
@Component({
  selector: 'display-app-current-matches',
  imports: [CourtRowComponent, TranslatePipe],
  template: `
    @if (options()['showHeadline']) {
      <h2 class="headline">{{ 'DISPLAY-EXTERNAL-LIVE' | translate }}</h2>
    }
    <div class="columns" [style.grid-template-columns]="'repeat(' + numColumns() + ', minmax(0, 1fr))'">
      @for (column of columnCourts(); track $index) {
        <div class="column">
          @if (options()['showTableHeader']) {
            <div class="header" [style.grid-template-columns]="headerTemplate()">
              <span>{{ 'DISPLAY-EXTERNAL_HEADER-COURT' | translate }}</span>
              @if (columns().showDiscipline || columns().showGroup) {
                <span></span>
              }
              @if (columns().showRound) {
                <span></span>
              }
              <span class="teams">{{ 'DISPLAY-EXTERNAL_HEADER-TEAMS' | translate }}</span>
              @if (columns().showElapsedTime) {
                <span class="time">{{ 'DISPLAY-EXTERNAL_HEADER-TIME' | translate }}</span>
              }
            </div>
          }
          @for (courtId of column; track courtId) {
            <display-app-court-row
              [tournamentId]="tournamentId()"
              [courtId]="courtId"
              [columns]="columns()"
              [rowHeight]="rowHeight()"
              [severalDisciplines]="severalDisciplines()"
              [highlightNewMatches]="!!options()['highlightNewMatches']"
            />
          }
        </div>
      }
    </div>
  `,
  styles: `
    :host {
      display: flex;
      flex-direction: column;
      height: 100%;
      overflow: hidden;
      color: var(--color-external-text);
    }

    .headline {
      margin: 0 0 0.25em;
      color: var(--color-external-headline);
      font-family: var(--font-headline);
    }

    .columns {
      display: grid;
      column-gap: 1em;
      min-height: 0;
    }

    .column {
      min-width: 0;
    }

    .header {
      display: grid;
      column-gap: 0.5em;
      padding: 0.25em 0;
      background: var(--color-external-header);
      color: var(--color-external-header-text);
      white-space: nowrap;
    }

    .teams {
      grid-column: span 3;
      text-align: center;
    }

    .time {
      text-align: right;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
  host: { '[style.font-size.px]': 'options()["fontSize"]' },
})
export class CurrentMatchesComponent {
  readonly config = input.required<DisplayWidget>();
  readonly displayWidgetControlValues = input<WidgetControlValues>();

  private readonly provider = inject(TournamentProvider);
  private readonly log = LoggerFactory.get('CurrentMatches');

  protected readonly options = computed(
    () => resolveWidgetOptions(CURRENT_MATCHES_WIDGET, this.config(), this.displayWidgetControlValues()).options,
  );
  protected readonly columns = computed(() => matchLineColumns(this.options()));
  protected readonly rowHeight = computed(() => this.options()['rowHeight'] as number);
  protected readonly numColumns = computed(() => Math.max(1, Math.floor(this.options()['numColumns'] as number)));
  protected readonly headerTemplate = computed(() => matchLineTemplate(this.columns(), this.rowHeight()));

  protected readonly tournamentId = toSignal(this.provider.currentTournamentId$, { initialValue: '' as TournamentId });
  private readonly courtIds = followQuery<TournamentId, CourtId[]>(
    () => this.tournamentId() || undefined,
    (id) => this.provider.streams.courtIdsByTournament(id),
    [],
    this.log,
  );
  protected readonly severalDisciplines = followSeveralDisciplines(this.provider, this.tournamentId, this.log);
  /** The courts in order, down the first column, then the next. */
  protected readonly columnCourts = computed(() => {
    const ids = this.courtIds();
    const perColumn = Math.ceil(ids.length / this.numColumns());
    return Array.from({ length: this.numColumns() }, (_, index) =>
      ids.slice(index * perColumn, (index + 1) * perColumn),
    ).filter((column, index) => index === 0 || column.length > 0);
  });
}
