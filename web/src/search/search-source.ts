import { createSearchIndex, SearchIndex } from './search-index';
import type { SearchItem } from './search-item';

export interface SearchResult {
  /** A caption over the source's rows; none or empty for no caption. */
  header?: string;
  items: SearchItem[];
}

/** A named set of options that answers a query. */
export interface SearchSource {
  readonly id: string;
  search(query: string): SearchResult;
}

/** Reorders the found items, for example by how a page ranks them. */
export type SearchRanker = (items: SearchItem[], query: string) => SearchItem[];

export interface SearchSourceOptions {
  header?: string;
  /** At most this many items, cut before they become rows. */
  limit?: number;
  ranker?: SearchRanker;
}

export const DEFAULT_SEARCH_LIMIT = 20;

/**
 * A source over a fixed list of items: a typed query searches their texts, an empty one gives the first items. The
 * index is built once, on the first query, and belongs to this list.
 */
export function createSearchSource(id: string, items: readonly SearchItem[], options: SearchSourceOptions = {}): SearchSource {
  const { header, limit = DEFAULT_SEARCH_LIMIT, ranker = (found) => found } = options;
  let index: SearchIndex<SearchItem> | undefined;
  return {
    id,
    search(query: string): SearchResult {
      if (query.trim() === '') return { header, items: ranker(items.slice(0, limit), query) };
      index ??= createSearchIndex(items.map((item) => ({ id: item.id, text: item.searchText, value: item })));
      return { header, items: ranker(index.search(query, limit), query) };
    },
  };
}

export function excludeIds(source: SearchSource, ids: ReadonlySet<string>): SearchSource {
  if (ids.size === 0) return source;
  return {
    id: source.id,
    search: (query) => {
      const result = source.search(query);
      return { ...result, items: result.items.filter((item) => !ids.has(item.id)) };
    },
  };
}

export function withHeader(source: SearchSource, header: string | undefined): SearchSource {
  return { id: source.id, search: (query) => ({ ...source.search(query), header }) };
}

export function takeFirst(source: SearchSource, count: number): SearchSource {
  return {
    id: source.id,
    search: (query) => {
      const result = source.search(query);
      return { ...result, items: result.items.slice(0, count) };
    },
  };
}

/** When a fixed item shows: always, only while something is typed, or only while nothing is. */
export type FixedItemVisibility = 'always' | 'query-only' | 'empty-query-only';

export interface FixedItem {
  item: SearchItem;
  visibility: FixedItemVisibility;
}

function visible(fixed: readonly FixedItem[], query: string): SearchItem[] {
  const empty = query.trim() === '';
  return fixed
    .filter(({ visibility }) => visibility === 'always' || (visibility === 'query-only') !== empty)
    .map(({ item }) => item);
}

/** The source's items between fixed ones (commands, the no-partner option) that show by the query. */
export function withFixedItems(source: SearchSource, prefix: readonly FixedItem[], suffix: readonly FixedItem[] = []): SearchSource {
  return {
    id: source.id,
    search: (query) => {
      const result = source.search(query);
      return { ...result, items: [...visible(prefix, query), ...result.items, ...visible(suffix, query)] };
    },
  };
}
