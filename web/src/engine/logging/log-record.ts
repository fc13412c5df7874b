export interface LogMeta {
    logLevelId: number;
    /** Upper case, "INFO". */
    logLevelName: string;
    /** The logger's display name; empty for the root. */
    name: string;
    /** ISO-8601 in UTC. */
    date: string;
    /** "web" for the page's own loggers, "wasm" for the engine's. */
    runtime: string;
    position?: { file: string; line: number };
}

/** What a transport receives: the logged arguments in their order, secrets already masked, and the metadata. */
export interface LogRecord {
    arguments: unknown[];
    meta: LogMeta;
}

export type LogTransport = (record: LogRecord) => void;
