import type { CommandSearchItem, SearchItem } from '../search-item';

/** A command item: the smallest item there is, for tests of sources and rows. */
export function commandItem(id: string, label = id, disabled = false): CommandSearchItem {
  return { id, searchText: label, renderer: 'command', data: { icon: 'add', label }, ...(disabled ? { disabled } : {}) };
}

export const ids = (items: readonly SearchItem[]) => items.map((item) => item.id);
