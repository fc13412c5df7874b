import { InjectionToken } from '@angular/core';

/** The hidden developer dialogs, offered by the diagnostics; without them Alt+Shift+D does nothing. */
export interface DeveloperTools {
  /** The dialog of the tournament list. */
  openForStartPage(): void;
  /** The dialog of the open tournament. */
  openForTournament(): void;
}

export const QOR_DEVELOPER_TOOLS = new InjectionToken<DeveloperTools>('QOR_DEVELOPER_TOOLS');

/** Alt+Shift+D by the physical key, as Alt changes the character on some layouts. */
export function isDeveloperToolsKey(event: KeyboardEvent): boolean {
  return event.altKey && event.shiftKey && event.code === 'KeyD';
}
