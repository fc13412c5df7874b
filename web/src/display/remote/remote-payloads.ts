import type { DisplayState } from '../../config/display/qor-display-config';
import type { SentTransaction } from '../protocol/display-messages';

const isObject = (value: unknown): value is Record<string, unknown> =>
  value !== null && typeof value === 'object' && !Array.isArray(value);

/** A state names its screen and theme; anything else would leave the display on nothing. */
export function readDisplayState(payload: unknown): DisplayState {
  if (!isObject(payload) || typeof payload['screenId'] !== 'string' || typeof payload['themeId'] !== 'string') {
    throw new Error('A display state needs a screenId and a themeId');
  }
  if (payload['displayWidgetControlValues'] !== undefined && !isObject(payload['displayWidgetControlValues'])) {
    throw new Error('The control values of a display state must be an object');
  }
  return payload as unknown as DisplayState;
}

export function readTournamentId(payload: unknown): string {
  if (!isObject(payload) || typeof payload['tournamentId'] !== 'string' || payload['tournamentId'] === '') {
    throw new Error('update:tournament needs a tournamentId');
  }
  return payload['tournamentId'];
}

export function readTransactions(payload: unknown): SentTransaction[] {
  if (!isObject(payload) || !Array.isArray(payload['transactions']) || !payload['transactions'].every(isObject)) {
    throw new Error('update:transaction needs a list of transactions');
  }
  return payload['transactions'] as unknown as SentTransaction[];
}
