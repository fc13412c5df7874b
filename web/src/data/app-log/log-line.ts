import { jsonTextWithoutCycles } from './json-text';
import type { LogEntry } from './log-entry';

const LEVELS_WITH_DETAILS = new Set(['warn', 'error', 'fatal']);

let berlinClock: Intl.DateTimeFormat | undefined;

/**
 * One line of the log export: "2025-03-01 10:00:00 - INFO [Name] message",
 * the time in Europe/Berlin; warnings and errors go on with their arguments
 * and metadata as JSON.
 */
export function logLine(entry: LogEntry): string {
  const head = `${berlinTime(entry.timestamp)} - ${entry.level.toUpperCase()} ${entry.loggerName ?? ''} ${entry.message}`;
  if (!LEVELS_WITH_DETAILS.has(entry.level)) return head;
  const args = entry.argumentsArray === undefined ? '' : `Arguments:\n ${jsonTextWithoutCycles(entry.argumentsArray)}`;
  const meta = entry.meta === undefined ? '' : `Meta:\n ${jsonTextWithoutCycles(entry.meta)}`;
  return head + args + meta;
}

/** "yyyy-MM-dd HH:mm:ss" in Europe/Berlin, summer time included. */
export function berlinTime(timestamp: number): string {
  berlinClock ??= new Intl.DateTimeFormat('en-GB', {
    timeZone: 'Europe/Berlin',
    year: 'numeric',
    month: '2-digit',
    day: '2-digit',
    hour: '2-digit',
    minute: '2-digit',
    second: '2-digit',
    hourCycle: 'h23',
  });
  const parts = Object.fromEntries(berlinClock.formatToParts(timestamp).map((part) => [part.type, part.value]));
  return `${parts['year']}-${parts['month']}-${parts['day']} ${parts['hour']}:${parts['minute']}:${parts['second']}`;
}
