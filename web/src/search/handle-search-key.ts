import type { SearchController } from './search-controller';
import type { SearchItem } from './search-item';

export type SearchKeyOutcome =
  | { kind: 'handled' }
  | { kind: 'confirmed'; item: SearchItem }
  | { kind: 'dismissed' }
  | { kind: 'ignored' };

/**
 * The keys of every search list: arrows move the selection, Enter confirms it, Escape dismisses; other keys are
 * typed. While an input method composes, every key is the input method's, so Enter picks a candidate, not a row.
 */
export function handleSearchKey(event: KeyboardEvent, controller: SearchController): SearchKeyOutcome {
  if (event.isComposing) return { kind: 'ignored' };
  const outcome = outcomeOf(event.key, controller);
  if (outcome.kind !== 'ignored') event.preventDefault();
  return outcome;
}

function outcomeOf(key: string, controller: SearchController): SearchKeyOutcome {
  switch (key) {
    case 'ArrowDown':
      controller.moveSelection(1);
      return { kind: 'handled' };
    case 'ArrowUp':
      controller.moveSelection(-1);
      return { kind: 'handled' };
    case 'Enter': {
      const item = controller.confirmSelection();
      return item ? { kind: 'confirmed', item } : { kind: 'handled' };
    }
    case 'Escape':
      return { kind: 'dismissed' };
    default:
      return { kind: 'ignored' };
  }
}
