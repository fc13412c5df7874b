/** A configuration document lacks required keys; the message lists them in the order they are required. */
export class MissingPropertiesError extends Error {
  override readonly name = 'MissingPropertiesError';

  constructor(readonly missing: readonly string[]) {
    super(`Missing properties in config: ${missing.join(', ')}`);
  }
}

/** The document when it is an object holding every key (whatever the value), else a `MissingPropertiesError`. */
export function requireProperties<T>(document: unknown, keys: readonly string[]): T {
  const present = typeof document === 'object' && document !== null && !Array.isArray(document) ? document : {};
  const missing = keys.filter((key) => !(key in present));
  if (missing.length > 0) {
    throw new MissingPropertiesError(missing);
  }
  return document as T;
}
