import { computed, signal } from '@angular/core';

import type { SearchItem } from './search-item';
import { isSelectableRow, SearchItemRow, SearchRow, searchRows } from './search-row';
import type { SearchSource } from './search-source';

export type SearchErrorSeverity = 'error' | 'warning';

/** An error the field shows under the list until it is cleared. */
export interface SearchError {
  code?: string;
  /** A translation key. */
  messageKey: string;
  params?: Record<string, unknown>;
  severity: SearchErrorSeverity;
}

export interface SearchControllerOptions {
  /** Whether the panel opens while nothing is typed; true unless said otherwise. */
  showPanelWhenEmptyQuery?: boolean;
}

/**
 * The state behind a search field: query, sources, the rows they give and the keyboard selection among them. The
 * selection follows the rows: after a new query the first selectable row, after new sources the same item if it
 * is still there.
 */
export class SearchController {
  private readonly showPanelWhenEmptyQuery: boolean;
  private readonly queryValue = signal('');
  private readonly sourcesValue = signal<readonly SearchSource[]>([]);
  private readonly selectedRowIdValue = signal<string | undefined>(undefined);
  private readonly errorValue = signal<SearchError | undefined>(undefined);
  private readonly errorPulseValue = signal(0);

  readonly query = this.queryValue.asReadonly();
  readonly sources = this.sourcesValue.asReadonly();
  readonly rows = computed<SearchRow[]>(() => searchRows(this.sourcesValue(), this.queryValue()));
  readonly selectedRowId = this.selectedRowIdValue.asReadonly();
  readonly selectedItem = computed<SearchItem | undefined>(() => this.selectedRow()?.item);
  readonly detailsItem = computed<SearchItem | undefined>(() => {
    const item = this.selectedItem();
    return item?.hasDetails ? item : undefined;
  });
  readonly error = this.errorValue.asReadonly();
  readonly errorPulse = this.errorPulseValue.asReadonly();

  /** A translation key. */
  readonly placeholder = signal('');
  readonly icon = signal('search');
  readonly header = signal<string | undefined>(undefined);
  readonly headerEnabled = signal(true);
  readonly loading = signal(false);
  readonly panelEnabled = signal(true);
  readonly hasFocus = signal(false);
  readonly panelOpen = computed(
    () => this.panelEnabled() && this.hasFocus() && (this.queryValue() !== '' || this.showPanelWhenEmptyQuery),
  );

  constructor(options: SearchControllerOptions = {}) {
    this.showPanelWhenEmptyQuery = options.showPanelWhenEmptyQuery ?? true;
  }

  setQuery(query: string): void {
    if (query === this.queryValue()) return;
    this.queryValue.set(query);
    this.selectFirst();
  }

  setSources(sources: readonly SearchSource[]): void {
    const before = this.selectedRow();
    const hadSelection = this.selectedRowIdValue() !== undefined;
    this.sourcesValue.set(sources);
    if (!hadSelection) return this.selectFirst();
    if (!before) return this.selectedRowIdValue.set(undefined);
    const same = this.selectableRows().find((row) => row.rowId === before.rowId)
      ?? this.selectableRows().find((row) => row.item.id === before.item.id);
    this.selectedRowIdValue.set(same?.rowId);
  }

  /** One step down (+1) or up (-1) among the selectable rows, round the ends. */
  moveSelection(step: 1 | -1): void {
    const rows = this.selectableRows();
    if (rows.length === 0) return;
    const at = rows.findIndex((row) => row.rowId === this.selectedRowIdValue());
    const next = at === -1 ? (step === 1 ? 0 : rows.length - 1) : (at + step + rows.length) % rows.length;
    this.selectedRowIdValue.set(rows[next].rowId);
  }

  selectRowWhere(condition: (row: SearchItemRow) => boolean): void {
    const row = this.selectableRows().find(condition);
    if (row) this.selectedRowIdValue.set(row.rowId);
  }

  selectLastItemRow(): void {
    this.selectedRowIdValue.set(this.selectableRows().at(-1)?.rowId);
  }

  confirmSelection(): SearchItem | undefined {
    return this.selectedItem();
  }

  raiseError(error: SearchError): void {
    this.errorValue.set(error);
    this.errorPulseValue.update((pulse) => pulse + 1);
  }

  clearError(): void {
    this.errorValue.set(undefined);
  }

  reset(): void {
    this.queryValue.set('');
    this.errorValue.set(undefined);
    this.selectFirst();
  }

  private selectedRow(): SearchItemRow | undefined {
    const id = this.selectedRowIdValue();
    return id === undefined ? undefined : this.selectableRows().find((row) => row.rowId === id);
  }

  private selectableRows(): SearchItemRow[] {
    return this.rows().filter(isSelectableRow);
  }

  private selectFirst(): void {
    this.selectedRowIdValue.set(this.selectableRows()[0]?.rowId);
  }
}
