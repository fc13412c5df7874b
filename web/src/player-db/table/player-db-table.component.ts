import { ScrollingModule } from '@angular/cdk/scrolling';
import { ChangeDetectionStrategy, Component, computed, inject, input, output, signal } from '@angular/core';
import { toObservable, toSignal } from '@angular/core/rxjs-interop';
import { TranslatePipe } from '@ngx-translate/core';
import { combineLatest, map, type Observable, switchMap } from 'rxjs';

import type { LocalDBPlayer } from '../../data/players/local-db-player';
import { PlayerDbLoaderService } from '../../data/players/player-db-loader.service';
import type { LocalDatabaseSettings } from '../../data/user-db/user-settings';
import { ButtonComponent } from '../../ui-kit/buttons/button.component';
import { IconComponent } from '../../ui-kit/buttons/icon.component';
import { StarRatingComponent } from '../../ui-kit/forms/star-rating.component';
import { CardComponent } from '../../ui-kit/layout/card.component';
import { shownColumns, type PlayerColumn } from './player-columns';
import { INITIAL_SORT, indexPlayerRows, playerRows, type PlayerRow, type PlayerSort } from './player-table-data';

/** The height of one row; the virtual scroll relies on it. */
export const PLAYER_ROW_PX = 48;

const HEADER_KEYS: Record<PlayerColumn, string> = {
  player: 'PLAYER_DB-COLUMN_PLAYER',
  rating: 'PLAYER_DB-COLUMN_RATING',
  member: 'PLAYER_DB-COLUMN_MEMBER',
  club: 'PLAYER_DB-COLUMN_CLUB',
  comment: 'PLAYER_DB-COLUMN_COMMENT',
  tags: 'PLAYER_DB-COLUMN_TAGS',
};

const COLUMN_WIDTHS: Record<PlayerColumn, string> = {
  player: 'minmax(180px, 2fr)',
  rating: '130px',
  member: '140px',
  club: 'minmax(140px, 1.5fr)',
  comment: 'minmax(160px, 2fr)',
  tags: 'minmax(140px, 1.5fr)',
};

/** The user's players as a sortable, searchable table that draws only the rows in view. */
@Component({
  selector: 'app-player-db-table',
  imports: [ButtonComponent, CardComponent, IconComponent, ScrollingModule, StarRatingComponent, TranslatePipe],
  templateUrl: './player-db-table.component.html',
  styleUrl: './player-db-table.component.css',
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class PlayerDbTableComponent {
  readonly players = input.required<Observable<LocalDBPlayer[]>>();
  readonly searchQuery = input.required<Observable<string>>();
  readonly selectedPlayer = input<LocalDBPlayer>();
  readonly settings = input.required<LocalDatabaseSettings>();
  readonly playerClicked = output<LocalDBPlayer>();
  readonly addPlayerClicked = output<void>();

  private readonly loader = inject(PlayerDbLoaderService);
  protected readonly sort = signal<PlayerSort>(INITIAL_SORT);
  protected readonly rowHeight = PLAYER_ROW_PX;
  protected readonly headerKeys = HEADER_KEYS;

  // The index is built once per list; a keystroke only searches and sorts.
  private readonly data = toSignal(
    combineLatest([toObservable(this.players).pipe(switchMap((players) => players)), this.loader.loadedExternalDatabases]).pipe(
      map(([players]) => indexPlayerRows(playerRows(players, (player) => this.clubsOf(player)))),
    ),
  );
  private readonly query = toSignal(toObservable(this.searchQuery).pipe(switchMap((query) => query)), { initialValue: '' });

  protected readonly columns = computed(() => shownColumns(this.settings()));
  protected readonly gridColumns = computed(() => this.columns().map((column) => COLUMN_WIDTHS[column]).join(' '));
  protected readonly total = computed(() => this.data()?.rows.length ?? 0);
  protected readonly members = computed(() => this.data()?.rows.filter((row) => row.player.member === true).length ?? 0);
  protected readonly loaded = computed(() => this.data() !== undefined);
  protected readonly rows = computed<PlayerRow[]>(() => {
    const data = this.data();
    return data ? data.query(this.query(), this.sort()) : [];
  });

  protected headerCount(column: PlayerColumn): Record<string, number> {
    return { count: column === 'member' ? this.members() : this.total() };
  }

  /** A header click sorts by its column; on the sorted column it turns the direction. A sort is never cleared. */
  protected sortBy(column: PlayerColumn): void {
    this.sort.update((sort) =>
      sort.column === column ? { column, direction: sort.direction === 'asc' ? 'desc' : 'asc' } : { column, direction: 'asc' },
    );
  }

  protected ariaSort(column: PlayerColumn): string {
    const sort = this.sort();
    if (sort.column !== column) return 'none';
    return sort.direction === 'asc' ? 'ascending' : 'descending';
  }

  protected trackRow(_: number, row: PlayerRow): string {
    return row.player._id;
  }

  private clubsOf(player: LocalDBPlayer): string[] {
    return player.refs.flatMap((ref) => {
      const record = this.loader.getPlayer(ref.source, ref._id);
      return record && 'clubMemberships' in record ? record.clubMemberships.map((membership) => membership.club) : [];
    });
  }
}
