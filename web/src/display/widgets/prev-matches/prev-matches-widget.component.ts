import { ChangeDetectionStrategy, Component, computed, inject, input } from '@angular/core';
import { toSignal } from '@angular/core/rxjs-interop';
import { TranslatePipe } from '@ngx-translate/core';

import type { DisplayWidget } from '../../../config/display/qor-display-config';
import type { Match, TournamentId } from '../../../engine';
import { LoggerFactory } from '../../../engine/logging/logger-factory';
import { MatchResultComponent } from '../../../ui-kit/match/match-result.component';
import { EntryNamePlaceholderComponent } from '../../../ui-kit/tournament/entry-name-placeholder.component';
import { followQuery } from '../../../ui-kit/tournament/follow-query';
import { TournamentProvider } from '../../../ui-kit/tournament/tournament-provider';
import { newestFirst } from './newest-first';

const SHOWN_MATCHES = 10;

/** The matches played last, newest first, with both sides and the result. */
@Component({
  selector: 'display-app-prev-matches',
  imports: [EntryNamePlaceholderComponent, MatchResultComponent, TranslatePipe],
  template: `
    <h2 class="headline">{{ 'DISPLAY-EXTERNAL-PREV_MATCHES' | translate }}</h2>
    @for (match of shown(); track match._id) {
      <div class="row">
        <span class="side left">
          @if (match.entries[0]; as left) {
            <qor-entry-name-placeholder [entryId]="left" align="right" />
          }
        </span>
        <qor-match-result [encounters]="match.encounters" />
        <span class="side right">
          @if (match.entries[1]; as right) {
            <qor-entry-name-placeholder [entryId]="right" />
          }
        </span>
      </div>
    }
  `,
  styles: `
    :host {
      display: block;
      height: 100%;
      overflow: hidden;
      color: var(--color-external-text);
      --background-bg-on-cards: var(--color-external-header);
    }

    .headline {
      margin: 0 0 0.25em;
      color: var(--color-external-headline);
      font-family: var(--font-headline);
    }

    .row {
      display: grid;
      grid-template-columns: minmax(0, 1fr) auto minmax(0, 1fr);
      align-items: center;
      padding: 0.25em 0;
      border-bottom: 2px solid var(--color-external-separator);
      white-space: nowrap;
    }

    .side {
      overflow: hidden;
      text-overflow: ellipsis;
    }

    .left {
      text-align: right;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class PrevMatchesWidgetComponent {
  /** Taken like every widget's; the type has no options. */
  readonly config = input<DisplayWidget>();

  private readonly provider = inject(TournamentProvider);
  private readonly tournamentId = toSignal(this.provider.currentTournamentId$, { initialValue: '' as TournamentId });
  private readonly matches = followQuery<TournamentId, Match[]>(
    () => this.tournamentId() || undefined,
    (id) => this.provider.streams.previousMatchesByTournament(id),
    [],
    LoggerFactory.get('PrevMatches'),
  );
  protected readonly shown = computed(() => newestFirst(this.matches(), SHOWN_MATCHES));
}
