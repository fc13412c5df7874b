export const MACHINE_ID_KEY = 'qorsync_machine_id';

const MACHINE_ID_ALPHABET = 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_-';
const MACHINE_ID_LENGTH = 21;

/** `length` symbols of the URL-safe 64, from the browser's secure random source. */
export function drawUrlSafeId(length: number): string {
  const bytes = crypto.getRandomValues(new Uint8Array(length));
  // 64 divides 256, so the low six bits of a random byte pick every symbol equally often.
  return Array.from(bytes, (byte) => MACHINE_ID_ALPHABET[byte & 63]).join('');
}

/** A new installation id: 21 symbols of 64. */
export function drawMachineId(): string {
  return drawUrlSafeId(MACHINE_ID_LENGTH);
}

/** The stored installation id; a missing or empty one is replaced by a new id, which is stored. */
export function loadOrCreateMachineId(storage: Storage): string {
  const stored = storage.getItem(MACHINE_ID_KEY);
  if (stored) return stored;
  const created = drawMachineId();
  storage.setItem(MACHINE_ID_KEY, created);
  return created;
}
