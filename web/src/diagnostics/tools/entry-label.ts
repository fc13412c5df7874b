import type { Entry } from '../../engine/records/entries';

/** How the developer tools name an entry: its name, else the player's name, else its id. */
export function entryLabel(entry: Entry | undefined, id: string): string {
  const personal = [entry?.firstName, entry?.lastName].filter(Boolean).join(' ');
  return entry?.name || personal || id;
}
