/** The level names in level order: a record is written when its number is at least the logger's minimum. */
export const LOG_LEVEL_NAMES = ['silly', 'trace', 'debug', 'info', 'warn', 'error', 'fatal'] as const;

export type LogLevelName = (typeof LOG_LEVEL_NAMES)[number];

export const DEFAULT_MIN_LOG_LEVEL = 3;

/** The number of a level name (silly 0 ... fatal 6), undefined for an unknown one. */
export function toMinLevel(levelName: string): number | undefined {
    const level = (LOG_LEVEL_NAMES as readonly string[]).indexOf(levelName);
    return level < 0 ? undefined : level;
}
