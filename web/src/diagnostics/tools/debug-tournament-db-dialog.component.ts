import { ChangeDetectionStrategy, Component, computed, inject, signal } from '@angular/core';

import { TournamentService } from '../../data/tournament/tournament.service';
import type { InternalStoreCollection } from '../../engine/records/debug-views';
import type { JsonRecord } from '../../engine/records/json';
import { IconComponent } from '../../ui-kit/buttons/icon.component';
import {
  cellPreview,
  cellText,
  columnChoiceKey,
  isMissing,
  matchesSearch,
  nextSort,
  type SortDirection,
  sortedRows,
  tableColumns,
} from './store-table';
import { tournamentRevision } from './tournament-revision';

function storedColumns(collection: string): string[] | undefined {
  try {
    const stored: unknown = JSON.parse(localStorage.getItem(columnChoiceKey(collection)) ?? 'null');
    return Array.isArray(stored) && stored.every((name) => typeof name === 'string') ? stored : undefined;
  } catch {
    return undefined;
  }
}

/** A browser of the open tournament's in-memory store: collections, searchable and sortable records. */
@Component({
  selector: 'app-debug-tournament-db-dialog',
  imports: [IconComponent],
  templateUrl: './debug-tournament-db-dialog.component.html',
  styleUrl: './debug-tournament-db-dialog.component.css',
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class DebugTournamentDbDialogComponent {
  private readonly tournaments = inject(TournamentService);
  private readonly revision = tournamentRevision(this.tournaments);

  protected readonly collections = computed<InternalStoreCollection[]>(() => {
    this.revision();
    return this.tournaments.getInternalStore();
  });
  protected readonly chosenName = signal<string | undefined>(undefined);
  protected readonly collection = computed<InternalStoreCollection | undefined>(() => {
    const all = this.collections();
    return all.find((collection) => collection.name === this.chosenName()) ?? all.at(0);
  });
  protected readonly total = computed(() => this.collection()?.records.length ?? 0);
  protected readonly columns = computed(() => {
    const collection = this.collection();
    return collection ? tableColumns(collection.records, collection.recordNumberField) : [];
  });
  private readonly chosenColumns = signal<string[] | undefined>(undefined);
  protected readonly visibleColumns = computed(() => {
    const chosen = this.chosenColumns();
    return chosen ? this.columns().filter((column) => chosen.includes(column)) : this.columns();
  });
  protected readonly search = signal('');
  protected readonly sort = signal<{ column: string; direction: SortDirection } | undefined>(undefined);
  protected readonly selected = signal<JsonRecord | undefined>(undefined);
  protected readonly pickerOpen = signal(false);
  protected readonly rows = computed(() => {
    const records = this.collection()?.records ?? [];
    const visible = this.visibleColumns();
    const found = records.filter((record) => matchesSearch(record, visible, this.search()));
    const sort = this.sort();
    return sort ? sortedRows(found, sort.column, sort.direction) : found;
  });
  protected readonly selectedJson = computed(() => {
    const record = this.selected();
    return record ? JSON.stringify(record, null, 2) : '';
  });

  protected readonly cellText = cellText;
  protected readonly cellPreview = cellPreview;
  protected readonly isMissing = isMissing;

  constructor() {
    const first = this.collections()[0];
    if (first) this.choose(first.name);
  }

  protected choose(name: string): void {
    this.chosenName.set(name);
    this.search.set('');
    this.sort.set(undefined);
    this.selected.set(undefined);
    this.pickerOpen.set(false);
    this.chosenColumns.set(storedColumns(name));
  }

  protected toggleColumn(column: string, shown: boolean): void {
    const current = this.visibleColumns();
    const next = shown
      ? this.columns().filter((name) => name === column || current.includes(name))
      : current.filter((name) => name !== column);
    this.chosenColumns.set(next);
    const collection = this.collection();
    if (collection) localStorage.setItem(columnChoiceKey(collection.name), JSON.stringify(next));
  }

  protected resetColumns(): void {
    const collection = this.collection();
    if (collection) localStorage.removeItem(columnChoiceKey(collection.name));
    this.chosenColumns.set(undefined);
  }

  protected sortBy(column: string): void {
    this.sort.set(nextSort(this.sort(), column));
  }
}
