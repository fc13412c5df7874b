import { ChangeDetectionStrategy, Component, computed, inject, input } from '@angular/core';
import { toSignal } from '@angular/core/rxjs-interop';
import { TranslatePipe } from '@ngx-translate/core';

import type { DisplayWidget } from '../../../config/display/qor-display-config';
import type { TournamentId } from '../../../engine';
import { LoggerFactory } from '../../../engine/logging/logger-factory';
import { GroupNameComponent } from '../../../ui-kit/presentation/group-name.component';
import { ScrollContainerComponent } from '../../../ui-kit/presentation/scroll-container.component';
import { TournamentStandingsTableComponent } from '../../../ui-kit/standings-table/tournament-standings-table.component';
import { followQuery } from '../../../ui-kit/tournament/follow-query';
import { TournamentProvider } from '../../../ui-kit/tournament/tournament-provider';
import { followSeveralDisciplines } from '../matches/several-disciplines';
import { resolveWidgetOptions } from '../resolve-widget-options';
import type { WidgetControlValues } from '../widget-definition';
import { STANDINGS_TABLE_WIDGET } from '../widget-definitions';
import { runningGroupsByStage, type StageRunningGroups } from './running-groups';

const ALIGNMENTS: Record<string, string> = { top: 'flex-start', middle: 'center', bottom: 'flex-end' };

/** The standings of every running group: one table under a headline, or all of them under their names. */
@Component({
  selector: 'display-app-standings-table',
  imports: [GroupNameComponent, ScrollContainerComponent, TournamentStandingsTableComponent, TranslatePipe],
  template: `
    @if (single(); as single) {
      <h2 class="headline">{{ 'TOURNAMENT-HEADLINE-STANDINGS' | translate }}</h2>
      <qor-tournament-standings-table
        class="table"
        [groupId]="single.groupId"
        [stageId]="single.stageId"
        [numColumns]="numColumns()"
        [maxStandingsColumns]="maxStandingsColumns()"
        [automaticScrolling]="!options()['disableScroll']"
        [scrollSpeed]="scrollSpeed()"
        [manualScroll]="true"
        [hideScrollbars]="true"
        [scale]="scale()"
      />
    } @else if (groupCount() > 1) {
      <qor-scroll-container
        class="all"
        [columns]="numColumns()"
        [automaticScrolling]="!options()['disableScroll']"
        [scrollSpeed]="scrollSpeed()"
        [manualScroll]="true"
        [hideScrollbars]="true"
        [scale]="scale()"
      >
        @for (entry of stages(); track entry.stage._id) {
          @for (group of entry.groups; track group._id) {
            <div class="group">
              <h3 class="group-name">
                @if (severalDisciplines()) {
                  [{{ entry.disciplineShortName }}]
                }
                <qor-group-name [group]="group" />
              </h3>
              <qor-tournament-standings-table
                [groupId]="group._id"
                [stageId]="entry.stage._id"
                [maxStandingsColumns]="maxStandingsColumns()"
                [manualScroll]="false"
              />
            </div>
          }
        }
      </qor-scroll-container>
    }
  `,
  styles: `
    :host {
      display: flex;
      flex-direction: column;
      height: 100%;
      overflow: hidden;
      color: var(--color-external-text);
      --background-bg-cards: var(--color-external-table-bg);
      --foreground-fg-lines-outer: var(--color-external-widget-border);
      --foreground-fg-lines: var(--color-external-separator);
      --foreground-fg-muted: var(--color-external-disabled-text);
    }

    .headline,
    .group-name {
      margin: 0 0 0.5em;
      color: var(--color-external-headline);
      font-family: var(--font-headline);
    }

    .table,
    .all {
      min-height: 0;
    }

    .group {
      margin-bottom: 1em;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
  host: { '[style.font-size.px]': 'fontSize()', '[style.justify-content]': 'justify()' },
})
export class StandingsTableWidgetComponent {
  readonly config = input.required<DisplayWidget>();
  readonly displayWidgetControlValues = input<WidgetControlValues>();
  readonly scale = input(1);

  private readonly provider = inject(TournamentProvider);
  private readonly log = LoggerFactory.get('StandingsWidget');

  protected readonly options = computed(
    () => resolveWidgetOptions(STANDINGS_TABLE_WIDGET, this.config(), this.displayWidgetControlValues()).options,
  );
  // Zero counts as unset for these.
  private readonly positive = (property: string, fallback: number) => (this.options()[property] as number) || fallback;
  protected readonly fontSize = computed(() => this.positive('fontSize', 13));
  protected readonly numColumns = computed(() => this.positive('numColumns', 1));
  protected readonly scrollSpeed = computed(() => this.positive('scrollSpeed', 5));
  protected readonly maxStandingsColumns = computed(() => this.positive('maxStandingsColumns', 5));
  protected readonly justify = computed(() => ALIGNMENTS[String(this.options()['verticalAlign'])] ?? 'flex-start');

  private readonly tournamentId = toSignal(this.provider.currentTournamentId$, { initialValue: '' as TournamentId });
  protected readonly stages = followQuery<TournamentId, StageRunningGroups[]>(
    () => this.tournamentId() || undefined,
    (id) => runningGroupsByStage(this.provider, id),
    [],
    this.log,
  );
  protected readonly groupCount = computed(() => this.stages().reduce((count, entry) => count + entry.groups.length, 0));
  protected readonly severalDisciplines = followSeveralDisciplines(this.provider, this.tournamentId, this.log);
  /** The one running group, when there is exactly one. */
  protected readonly single = computed(() => {
    if (this.groupCount() !== 1) return undefined;
    const entry = this.stages().find((candidate) => candidate.groups.length > 0)!;
    return { groupId: entry.groups[0]._id, stageId: entry.stage._id };
  });
}
