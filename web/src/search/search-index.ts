import MiniSearch from 'minisearch';

import { foldSearchText } from './fold-search-text';

/** One text the index sees and the value a match gives back. */
export interface SearchIndexEntry<T> {
  id: string;
  text: string;
  value: T;
}

export interface SearchIndex<T> {
  /** The values of the entries matching every typed word (words as prefixes), best first, at most `limit`. */
  search(query: string, limit?: number): T[];
  /** The first `limit` values in insertion order. */
  all(limit?: number): T[];
  readonly size: number;
}

interface IndexedText {
  position: number;
  text: string;
}

function processTerm(term: string): string | null {
  const folded = foldSearchText(term);
  return folded === '' ? null : folded;
}

/** A full-text index over the entries' texts, built once; an entry is found by the beginnings of its words. */
export function createSearchIndex<T>(entries: readonly SearchIndexEntry<T>[]): SearchIndex<T> {
  const values = entries.map((entry) => entry.value);
  // Positions, not the entries' ids, are the index's ids: they cannot repeat and they keep the insertion order.
  const index = new MiniSearch<IndexedText>({
    idField: 'position',
    fields: ['text'],
    storeFields: [],
    processTerm,
    searchOptions: { prefix: true, combineWith: 'AND', processTerm },
  });
  index.addAll(entries.map((entry, position) => ({ position, text: entry.text })));

  return {
    size: values.length,
    all: (limit = values.length) => values.slice(0, Math.max(0, limit)),
    search(query: string, limit = values.length): T[] {
      if (query.trim() === '') return [];
      const results = index.search(query);
      // Equally good matches keep the order in which they were added.
      results.sort((a, b) => b.score - a.score || (a.id as number) - (b.id as number));
      return results.slice(0, Math.max(0, limit)).map((result) => values[result.id as number]);
    },
  };
}
