import type { QorTag } from './tag-source';

/** The known tags not selected yet (by name) whose names contain the typed text, in any case. */
export function tagSuggestions<T extends QorTag>(all: readonly T[], selected: readonly QorTag[], text: string): T[] {
  const taken = new Set(selected.map((tag) => tag.name.toLowerCase()));
  const wanted = text.trim().toLowerCase();
  return all.filter((tag) => !taken.has(tag.name.toLowerCase()) && tag.name.toLowerCase().includes(wanted));
}
