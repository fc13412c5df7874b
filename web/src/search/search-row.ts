import type { SearchItem } from './search-item';
import type { SearchSource } from './search-source';

export interface SearchHeaderRow {
  kind: 'header';
  rowId: string;
  label: string;
  sourceId: string;
}

export interface SearchItemRow {
  kind: 'item';
  rowId: string;
  item: SearchItem;
  sourceId: string;
}

export type SearchRow = SearchHeaderRow | SearchItemRow;

export const isSelectableRow = (row: SearchRow): row is SearchItemRow => row.kind === 'item' && !row.item.disabled;

/** The list rows of the sources for a query: per source with items, its caption (when set) and its items once each. */
export function searchRows(sources: readonly SearchSource[], query: string): SearchRow[] {
  const rows: SearchRow[] = [];
  for (const source of sources) {
    const { header, items } = source.search(query);
    if (items.length === 0) continue;
    if (header) rows.push({ kind: 'header', rowId: `h:${source.id}`, label: header, sourceId: source.id });
    const seen = new Set<string>();
    for (const item of items) {
      const rowId = `i:${source.id}:${item.id}`;
      if (seen.has(rowId)) continue;
      seen.add(rowId);
      rows.push({ kind: 'item', rowId, item, sourceId: source.id });
    }
  }
  return rows;
}
