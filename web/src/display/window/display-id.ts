import { drawUrlSafeId } from '../../data/clock/machine-id';

export const DISPLAY_ID_KEY = 'pro-display-id';
const DISPLAY_ID_LENGTH = 8;

/**
 * The window's display id: the one in session storage, else a new one. A duplicated tab copies session storage,
 * so the id is held as a lock for the window's life; an id whose lock another window holds is replaced.
 */
export async function claimDisplayId(storage: Storage, locks: LockManager | undefined): Promise<string> {
  let id = storage.getItem(DISPLAY_ID_KEY) || drawUrlSafeId(DISPLAY_ID_LENGTH);
  while (locks && !(await holdLock(locks, id))) id = drawUrlSafeId(DISPLAY_ID_LENGTH);
  storage.setItem(DISPLAY_ID_KEY, id);
  return id;
}

/** The lock stays held until the window ends. */
function holdLock(locks: LockManager, id: string): Promise<boolean> {
  return new Promise((taken) => {
    void locks.request(`pro-display-${id}`, { ifAvailable: true }, (lock) => {
      taken(lock !== null);
      return lock === null ? undefined : new Promise<void>(() => {});
    });
  });
}
