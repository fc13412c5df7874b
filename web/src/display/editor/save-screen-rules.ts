export type SaveScreenAction = 'override' | 'new';

export interface SaveScreenResult {
  action: SaveScreenAction;
  name: string;
}

/** What is wrong with a new screen's name, or null when it will do. */
export function screenNameError(name: string): string | null {
  if (name.trim() === '') return 'You must enter a value';
  if (!/\p{L}/u.test(name)) return 'Enter at least one letter';
  return null;
}

/** The dialog's answer to "save": none while a new screen's name is wrong. */
export function saveScreenResult(action: SaveScreenAction, name: string): SaveScreenResult | undefined {
  if (action === 'new' && screenNameError(name) !== null) return undefined;
  return { action, name: action === 'new' ? name.trim() : name };
}
