export type ActiveMatchesLayout = 'default' | 'noheader';

const KEY_PREFIX = 'qor-active-matches-view-';

/** The layout stored for the tournament in this tab; anything else opens the default one. */
export function storedLayout(storage: Pick<Storage, 'getItem'>, tournamentId: string): ActiveMatchesLayout {
  return storage.getItem(KEY_PREFIX + tournamentId) === 'noheader' ? 'noheader' : 'default';
}

export function storeLayout(storage: Pick<Storage, 'setItem'>, tournamentId: string, layout: ActiveMatchesLayout): void {
  storage.setItem(KEY_PREFIX + tournamentId, layout);
}
