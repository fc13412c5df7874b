/** One record of the persistent log. */
export interface LogEntry {
  /** The creation time as ISO-8601 text, "-", and up to 6 random base-36 characters. */
  _id: string;
  /** Creation time in milliseconds. */
  timestamp: number;
  /** silly, trace, debug, info, warn, error or fatal. */
  level: string;
  message: string;
  /** Every argument under its position, with the record's `path`, `runtime` and `date`. */
  meta: Record<string, unknown>;
  loggerName?: string;
  argumentsArray: unknown[];
}
