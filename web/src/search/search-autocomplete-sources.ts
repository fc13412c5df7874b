import type { SearchItem } from './search-item';
import { SearchItems } from './search-items';
import { createSearchSource, FixedItem, SearchSource, withFixedItems } from './search-source';

export interface AutocompleteSourceOptions {
  /** The player source, or none without the player database. */
  players: SearchSource | undefined;
  noDatabase: SearchItem;
  showNN: boolean;
}

/**
 * The sources of a player autocomplete: with the database its players, the no-partner option in front while
 * nothing is typed and the "no database" command behind while something is; without it only those two, always.
 */
export function autocompleteSources({ players, noDatabase, showNN }: AutocompleteSourceOptions): SearchSource[] {
  const noPartner: FixedItem[] = showNN ? [{ item: SearchItems.noPartner(), visibility: players ? 'empty-query-only' : 'always' }] : [];
  const command: FixedItem = { item: noDatabase, visibility: players ? 'query-only' : 'always' };
  return [withFixedItems(players ?? createSearchSource('no-database', []), noPartner, [command])];
}
