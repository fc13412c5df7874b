/** One choice of a drop-down: a translation key (with parameters) or a plain text, and an optional description. */
export interface FieldOption<T> {
  readonly value: T;
  readonly label?: string;
  readonly params?: Record<string, unknown>;
  readonly text?: string;
  /** A translation key. */
  readonly description?: string;
  /** Shown, but not to be chosen. */
  readonly disabled?: boolean;
}
