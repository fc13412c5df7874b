/** sessionStorage: the tab keeps its id over a reload. */
export const TAB_ID_KEY = 'qor-tab-id';
/** localStorage: the last id given to a tab of this browser profile. */
export const TAB_COUNTER_KEY = 'qor-main-tab-global-counter';

/** The tab's stored id, or a new one. */
export function readOrCreateTabId(sessionStore: Storage, localStore: Storage): number {
  const stored = Number(sessionStore.getItem(TAB_ID_KEY));
  return Number.isSafeInteger(stored) && stored > 0 ? stored : createTabId(sessionStore, localStore);
}

/** One above the profile's counter, written back to the counter and kept as the tab's id. */
export function createTabId(sessionStore: Storage, localStore: Storage): number {
  const counter = Number(localStore.getItem(TAB_COUNTER_KEY));
  const id = (Number.isSafeInteger(counter) && counter > 0 ? counter : 0) + 1;
  localStore.setItem(TAB_COUNTER_KEY, String(id));
  sessionStore.setItem(TAB_ID_KEY, String(id));
  return id;
}
