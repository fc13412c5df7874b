import { CdkTableModule } from '@angular/cdk/table';
import { ChangeDetectionStrategy, Component, computed, input, output, signal } from '@angular/core';
import { toObservable } from '@angular/core/rxjs-interop';
import { TranslatePipe } from '@ngx-translate/core';
import { Observable } from 'rxjs';

import { StateTagComponent } from '../../ui-kit/badges/state-tag.component';
import { IconComponent } from '../../ui-kit/buttons/icon.component';
import { QorDatePipe } from '../../ui-kit/dates/qor-date.pipe';
import { DisciplineSummaryComponent } from './discipline-summary.component';
import { ExportFormat } from './export-files';
import { ListItemActionsComponent } from './list-item-actions.component';
import { NumEntitiesComponent } from './num-entities.component';
import {
  INITIAL_SORT,
  nextSort,
  SORTABLE_COLUMNS,
  SortableColumn,
  TableSort,
  TournamentTableDatasource,
} from './tournament-table-datasource';
import { TournamentRow } from './tournament-row';

const COLUMN_HEADINGS: Record<SortableColumn, string> = {
  state: 'TOURNAMENT_LIST-COLUMN-STATE',
  name: 'TOURNAMENT_LIST-COLUMN-NAME',
  date: 'TOURNAMENT_LIST-COLUMN-DATE',
  mode: 'TOURNAMENT_LIST-COLUMN-MODE',
  numParticipants: 'TOURNAMENT_LIST-COLUMN-PARTICIPANTS',
};

/** The tournaments of the start page, searchable and sortable by every column but the actions. */
@Component({
  selector: 'app-tournament-table',
  imports: [
    CdkTableModule,
    DisciplineSummaryComponent,
    IconComponent,
    ListItemActionsComponent,
    NumEntitiesComponent,
    QorDatePipe,
    StateTagComponent,
    TranslatePipe,
  ],
  templateUrl: './tournament-table.component.html',
  styleUrl: './tournament-table.component.css',
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class TournamentTableComponent {
  readonly data = input.required<Observable<readonly TournamentRow[]>>();
  readonly searchQuery = input.required<Observable<string>>();

  readonly tournamentClicked = output<TournamentRow>();
  readonly deleteTournament = output<TournamentRow>();
  readonly exportTournament = output<{ format: ExportFormat; row: TournamentRow }>();

  protected readonly sort = signal<TableSort>(INITIAL_SORT);
  private readonly sort$ = toObservable(this.sort);
  protected readonly dataSource = computed(
    () => new TournamentTableDatasource(this.data(), this.searchQuery(), this.sort$),
  );
  protected readonly columns = [...SORTABLE_COLUMNS, 'actions'];
  protected readonly sortable = SORTABLE_COLUMNS;
  protected readonly headings = COLUMN_HEADINGS;
  protected readonly trackById = (_: number, row: TournamentRow) => row._id;

  protected sortBy(column: SortableColumn): void {
    this.sort.update((current) => nextSort(current, column));
  }

  protected ariaSort(column: SortableColumn): string {
    const { column: sorted, direction } = this.sort();
    if (sorted !== column) return 'none';
    return direction === 'asc' ? 'ascending' : 'descending';
  }
}
