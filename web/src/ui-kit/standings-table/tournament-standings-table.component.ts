import { ChangeDetectionStrategy, Component, computed, inject, input } from '@angular/core';
import { TranslatePipe, TranslateService } from '@ngx-translate/core';
import { Observable } from 'rxjs';

import type { GroupId, Stage, StageId, StandingsConfig, StandingsRow } from '../../engine';
import { getSelectedColumns, sortStandings } from '../../engine/helpers/standings-columns';
import { LoggerFactory } from '../../engine/logging/logger-factory';
import { browserLanguages, negotiateLocale } from '../dates/negotiate-locale';
import { LmsLivesComponent } from '../presentation/lms-lives.component';
import { ScrollContainerComponent } from '../presentation/scroll-container.component';
import { EntryNamePlaceholderComponent } from '../tournament/entry-name-placeholder.component';
import { followQuery } from '../tournament/follow-query';
import { TournamentProvider } from '../tournament/tournament-provider';
import {
  isKnownRenderer,
  placeText,
  shownColumns,
  shownRows,
  standingsBlocks,
  standingsCell,
  standingsNumberFormats,
} from './standings-view';

/**
 * A group's standings as the stage's configuration shows them: the place, the entry and the statistics columns,
 * optionally sorted by the configuration and cut into side-by-side blocks in a scroll container. Shared by the
 * discipline page and the display screens.
 */
@Component({
  selector: 'qor-tournament-standings-table',
  imports: [EntryNamePlaceholderComponent, LmsLivesComponent, ScrollContainerComponent, TranslatePipe],
  templateUrl: './tournament-standings-table.component.html',
  styleUrl: './tournament-standings-table.component.css',
  changeDetection: ChangeDetectionStrategy.OnPush,
  host: { '[class.no-border]': 'noBorder()' },
})
export class TournamentStandingsTableComponent {
  readonly groupId = input<GroupId>();
  readonly stageId = input<StageId>('');
  /** Without it, the stage's own configuration. */
  readonly config = input<Observable<StandingsConfig>>();
  readonly sort = input(false);
  readonly numColumns = input(1);
  readonly maxStandingsColumns = input(5);
  readonly noBorder = input(false);
  readonly manualScroll = input(true);
  readonly automaticScrolling = input(false);
  readonly scrollSpeed = input(30);
  readonly hideScrollbars = input(false);
  readonly scale = input(1);

  private readonly streams = inject(TournamentProvider).streams;
  private readonly translate = inject(TranslateService);
  private readonly log = LoggerFactory.get('StandingsTable');
  private readonly unknownRenderers = new Set<string>();

  private readonly stage = followQuery<StageId, Stage | undefined>(
    () => this.stageId() || undefined,
    (id) => this.streams.stageById(id),
    undefined,
    this.log,
  );
  private readonly givenConfig = followQuery<Observable<StandingsConfig>, StandingsConfig | undefined>(
    this.config,
    (config) => config,
    undefined,
    this.log,
  );
  private readonly rows = followQuery<GroupId, StandingsRow[]>(
    () => this.groupId() || undefined,
    (id) => this.streams.standingsByGroup(id),
    [],
    this.log,
  );
  private readonly configuration = computed(() => (this.config() ? this.givenConfig() : this.stage()?.standingsConfig));
  private readonly selected = computed(() => {
    const stage = this.stage();
    const config = this.configuration();
    return stage && config ? getSelectedColumns(stage.tournamentMode, stage.options, config.columns) : [];
  });
  protected readonly columns = computed(() => {
    const config = this.configuration();
    const columns = config ? shownColumns(this.selected(), config.direction, this.maxStandingsColumns()) : [];
    for (const { renderer } of columns) this.warnUnknown(renderer);
    return columns;
  });
  private readonly formats = computed(() =>
    standingsNumberFormats(negotiateLocale(this.translate.currentLang(), browserLanguages())),
  );
  protected readonly blocks = computed(() => {
    const config = this.configuration();
    if (!config) return [];
    const rows = shownRows(this.rows(), config);
    if (this.sort()) sortStandings(rows, config, this.selected());
    const columns = this.columns();
    const formats = this.formats();
    const shown = rows.map((row) => ({
      row,
      place: placeText(row),
      cells: columns.map((column) => standingsCell(row, column, formats)),
    }));
    return standingsBlocks(shown, this.numColumns());
  });

  protected headKey(columnId: string): string {
    return `STANDINGS-TABLE_HEAD_${columnId}`;
  }

  private warnUnknown(renderer: string): void {
    if (isKnownRenderer(renderer) || this.unknownRenderers.has(renderer)) return;
    this.unknownRenderers.add(renderer);
    this.log.error(`Unknown standings renderer ${renderer}: its cells stay empty`);
  }
}
