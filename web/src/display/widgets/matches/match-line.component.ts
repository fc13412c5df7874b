import { ChangeDetectionStrategy, Component, computed, inject, input } from '@angular/core';
import { TranslatePipe } from '@ngx-translate/core';

import type { Discipline, DisciplineId, Group, GroupId, Match, Round, RoundId } from '../../../engine';
import { LoggerFactory } from '../../../engine/logging/logger-factory';
import { DurationComponent } from '../../../ui-kit/presentation/duration.component';
import { GroupNameComponent } from '../../../ui-kit/presentation/group-name.component';
import { EntryNamePlaceholderComponent } from '../../../ui-kit/tournament/entry-name-placeholder.component';
import { followQuery } from '../../../ui-kit/tournament/follow-query';
import { RoundNameComponent } from '../../../ui-kit/tournament/round-name.component';
import { TournamentProvider } from '../../../ui-kit/tournament/tournament-provider';
import { type MatchLineColumns, matchLineTemplate } from './match-line-layout';

/**
 * One row of a match table: the court marker, where the match comes from, its round, the two sides and the time
 * it has run. The running and the upcoming matches share it so that their columns line up.
 */
@Component({
  selector: 'display-app-match-line',
  imports: [DurationComponent, EntryNamePlaceholderComponent, GroupNameComponent, RoundNameComponent, TranslatePipe],
  template: `
    <span class="court">
      @if (courtName() !== undefined) {
        <span class="marker">{{ courtName() }}</span>
      }
    </span>
    @if (showOrigin()) {
      <span class="origin">
        @if (match()) {
          @if (disciplineShortName(); as shortName) {
            [{{ shortName }}]
          }
          @if (columns().showGroup && group(); as group) {
            <qor-group-name [group]="group" />
          }
        }
      </span>
    }
    @if (columns().showRound) {
      <span class="round">
        @if (round(); as round) {
          <qor-round-name [round]="round" [short]="true" />
        }
      </span>
    }
    @if (match(); as match) {
      <span class="side left" [class.called]="calledSides()[0]">
        @if (match.entries[0]; as left) {
          <qor-entry-name-placeholder [entryId]="left" align="right" />
        }
      </span>
      <span class="vs">{{ 'COMMON-VS' | translate }}</span>
      <span class="side right" [class.called]="calledSides()[1]">
        @if (match.entries[1]; as right) {
          <qor-entry-name-placeholder [entryId]="right" />
        }
      </span>
    } @else {
      <span class="side left"></span><span class="vs"></span><span class="side right"></span>
    }
    @if (columns().showElapsedTime) {
      <span class="time">
        @if (showTime() && match()?.startTime; as startTime) {
          <qor-duration [date]="startTime" />
        }
      </span>
    }
  `,
  styles: `
    :host {
      position: relative;
      display: grid;
      align-items: center;
      column-gap: 0.5em;
      box-sizing: border-box;
      border-bottom: 2px solid var(--color-external-separator);
      color: var(--color-external-text);
      white-space: nowrap;
    }

    .court {
      align-self: stretch;
      display: flex;
      padding: 6px 0;
    }

    .marker {
      flex: 1;
      display: flex;
      align-items: center;
      justify-content: center;
      border-radius: 6px;
      background: var(--color-external-active-match);
      color: var(--color-external-on-primary-text);
      font-weight: 700;
      overflow: hidden;
    }

    .origin {
      font-size: 0.9em;
      opacity: 0.5;
      overflow: hidden;
      text-overflow: ellipsis;
    }

    .round,
    .side {
      overflow: hidden;
      text-overflow: ellipsis;
    }

    .left {
      text-align: right;
    }

    .vs {
      text-align: center;
    }

    .time {
      text-align: right;
    }

    .called {
      color: #e6403c;
      animation: called 5s ease-in-out infinite;
    }

    @keyframes called {
      50% {
        opacity: 0.75;
      }
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
  host: {
    '[style.grid-template-columns]': 'template()',
    '[style.height.px]': 'rowHeight()',
  },
})
export class MatchLineComponent {
  readonly match = input<Match | null>(null);
  readonly columns = input.required<MatchLineColumns>();
  readonly rowHeight = input.required<number>();
  /** The court's name; none leaves the court cell empty. */
  readonly courtName = input<string>();
  /** The discipline's short name goes before the group only where the tournament has several. */
  readonly severalDisciplines = input(false);
  /** The time column stays empty where matches have not started. */
  readonly showTime = input(true);
  /** The sides whose players were called again. */
  readonly calledSides = input<readonly boolean[]>([false, false]);

  private readonly streams = inject(TournamentProvider).streams;
  private readonly log = LoggerFactory.get('MatchLine');

  protected readonly template = computed(() => matchLineTemplate(this.columns(), this.rowHeight()));
  protected readonly showOrigin = computed(() => this.columns().showDiscipline || this.columns().showGroup);

  protected readonly group = followQuery<GroupId, Group | undefined>(
    () => (this.showOrigin() ? this.match()?.groupId : undefined),
    (id) => this.streams.groupById(id),
    undefined,
    this.log,
  );
  protected readonly round = followQuery<RoundId, Round | undefined>(
    () => (this.columns().showRound ? this.match()?.roundId : undefined),
    (id) => this.streams.roundById(id),
    undefined,
    this.log,
  );
  private readonly discipline = followQuery<DisciplineId, Discipline | undefined>(
    () => (this.columns().showDiscipline && this.severalDisciplines() ? this.group()?.disciplineIds[0] : undefined),
    (id) => this.streams.disciplineById(id),
    undefined,
    this.log,
  );
  protected readonly disciplineShortName = computed(() => this.discipline()?.shortName);
}
