/** A JSON value as the engine reads and writes it. */
export type JsonValue = null | boolean | number | string | JsonValue[] | { [member: string]: JsonValue };

/** A JSON record; members the types do not name are kept as they came. */
export type JsonRecord = { [member: string]: unknown };
