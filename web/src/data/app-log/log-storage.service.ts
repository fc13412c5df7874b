import { DestroyRef, inject, Injectable } from '@angular/core';

import type { AppEnvironment } from '../app-environment';
import { INDEXED_DB } from '../indexed-db';
import { toJsonValue } from './json-text';
import { LogDatabase } from './log-database';
import type { LogEntry } from './log-entry';
import { logLine } from './log-line';

export interface LogStorageConfig {
  /** The newest entries kept in the database. */
  maxLogEntries: number;
  batchIntervalMs: number;
  dbName: string;
  /** The newest entries kept in localStorage while the database cannot be written. */
  maxLocalStorageEntries: number;
}

/** Entries that could not be written, kept in localStorage until a start writes them. */
export const FAILED_LOGS_KEY = 'qor-failed-logs';

const DEFAULT_CONFIG: LogStorageConfig = {
  maxLogEntries: 5_000,
  batchIntervalMs: 1_000,
  dbName: 'qor-logs',
  maxLocalStorageEntries: 1_000,
};

/** What the root sets at start-up: a development build keeps fewer entries. */
export function logStorageConfigFor(environment: AppEnvironment): LogStorageConfig {
  return { ...DEFAULT_CONFIG, maxLogEntries: environment.production ? 5_000 : 300 };
}

/**
 * Keeps the application log in the local database "qor-logs": a log call
 * only appends to memory, and one bulk write per interval carries all
 * entries since. The database keeps the newest entries; what cannot be
 * written waits in localStorage for the next start. Failures go to the
 * browser console only, never to the logger, which would loop.
 */
@Injectable({ providedIn: 'root' })
export class LogStorageService {
  private readonly indexedDb = inject(INDEXED_DB);
  private config = DEFAULT_CONFIG;
  private database = new LogDatabase(this.config.dbName, this.indexedDb);
  /** Entries get their id and their storable form only when they are written: a log call stays cheap. */
  private pending: PendingEntry[] = [];
  private batchTimer: ReturnType<typeof setInterval> | undefined;
  private running = true;

  constructor() {
    // Writes begun while the page is hidden for good may not finish: the entries also wait in localStorage.
    const onPageHide = () => {
      const entries = this.takePending();
      this.saveToFallback(entries);
      void this.write(entries);
    };
    addEventListener('pagehide', onPageHide);
    inject(DestroyRef).onDestroy(() => {
      removeEventListener('pagehide', onPageHide);
      this.end();
    });
    void this.start();
  }

  /** Merges the changes; a new batch interval restarts the timer, a new database name opens that database. */
  configure(changes: Partial<LogStorageConfig>): void {
    const previous = this.config;
    this.config = { ...previous, ...changes };
    if (this.config.dbName !== previous.dbName) {
      this.database.close();
      this.database = new LogDatabase(this.config.dbName, this.indexedDb);
    }
    if (changes.batchIntervalMs !== undefined && this.batchTimer !== undefined) this.startTimer();
  }

  addLog(level: string, message: string, meta: Record<string, unknown>, loggerName: string | undefined, args: unknown[]): void {
    const entry: PendingEntry = { timestamp: Date.now(), level, message, meta, argumentsArray: args };
    if (loggerName) entry.loggerName = loggerName;
    this.pending.push(entry);
  }

  /** Writes the pending entries in one bulk write, then keeps the database to its limit. */
  async flush(): Promise<void> {
    if (this.pending.length > 0) await this.write(this.takePending());
  }

  getLogCount(): Promise<number> {
    return this.database.logs.count().catch(() => 0);
  }

  clearAllLogs(): Promise<void> {
    return this.database.logs.clear();
  }

  /** The database's entries in key order, then those waiting in localStorage, then the pending ones. */
  async exportLogs(): Promise<LogEntry[]> {
    try {
      return [...(await this.database.logs.toArray()), ...readFallback(), ...this.pending.map(toEntry)];
    } catch {
      return [];
    }
  }

  async exportLogsAsText(): Promise<string> {
    return (await this.exportLogs()).map(logLine).join('\n');
  }

  private takePending(): LogEntry[] {
    const entries = this.pending.map(toEntry);
    this.pending = [];
    return entries;
  }

  private async write(entries: LogEntry[]): Promise<void> {
    if (entries.length === 0) return;
    try {
      await this.database.logs.bulkPut(entries);
    } catch (error: unknown) {
      console.error('Failed to save logs to database:', error);
      this.saveToFallback(entries);
      return;
    }
    await this.enforceLimit();
  }

  private async start(): Promise<void> {
    await this.retryFallback();
    if (this.running) this.startTimer();
  }

  private startTimer(): void {
    clearInterval(this.batchTimer);
    this.batchTimer = setInterval(() => void this.flush(), this.config.batchIntervalMs);
  }

  private end(): void {
    this.running = false;
    clearInterval(this.batchTimer);
    this.batchTimer = undefined;
    void this.flush();
  }

  private async retryFallback(): Promise<void> {
    const entries = readFallback();
    if (entries.length === 0) return;
    console.log(`Loaded ${entries.length} logs from localStorage for retry`);
    try {
      await this.database.logs.bulkPut(entries);
    } catch (error: unknown) {
      console.warn('LocalStorage retry failed, will try again later:', error);
      return;
    }
    // Entries that failed meanwhile stay for the next start.
    const retried = new Set(entries.map((entry) => entry._id));
    writeFallback(readFallback().filter((entry) => !retried.has(entry._id)));
    console.log(`Successfully retried ${entries.length} logs from localStorage to database`);
    await this.enforceLimit();
  }

  /** Deletes the entries older than the newest `maxLogEntries`; ties with the boundary entry stay. */
  private async enforceLimit(): Promise<void> {
    const logs = this.database.logs;
    const limit = this.config.maxLogEntries;
    try {
      const deleted = await this.database.transaction('rw', logs, async () => {
        if ((await logs.count()) <= limit) return 0;
        const boundary = await logs.orderBy('timestamp').reverse().offset(limit - 1).first();
        if (!boundary) return 0;
        // An id begins with its entry's creation time in ISO-8601, so the ids below the boundary's time are
        // exactly the older entries: one range deletion on the keys instead of one request per entry.
        return logs.where(':id').below(new Date(boundary.timestamp).toISOString()).delete();
      });
      if (deleted > 0) console.log(`Rolling log: Deleted ${deleted} oldest log entries`);
    } catch (error: unknown) {
      console.error('Failed to enforce the log limit:', error);
    }
  }

  private saveToFallback(entries: readonly LogEntry[]): void {
    if (entries.length === 0) return;
    try {
      const kept = [...readFallback(), ...entries].slice(-this.config.maxLocalStorageEntries);
      writeFallback(kept);
      console.log(`Saved ${entries.length} logs to localStorage (total: ${kept.length})`);
    } catch (error: unknown) {
      console.error('Failed to save logs to localStorage:', error);
    }
  }
}

type PendingEntry = Omit<LogEntry, '_id'>;

/**
 * The entry as it is stored: its id, and its arguments as JSON values, so an
 * argument IndexedDB cannot clone does not lose the whole batch.
 */
function toEntry(pending: PendingEntry): LogEntry {
  return {
    _id: `${new Date(pending.timestamp).toISOString()}-${Math.random().toString(36).slice(2, 8)}`,
    ...pending,
    meta: toJsonValue(pending.meta) as LogEntry['meta'],
    argumentsArray: toJsonValue(pending.argumentsArray) as unknown[],
  };
}

function readFallback(): LogEntry[] {
  try {
    const stored: unknown = JSON.parse(localStorage.getItem(FAILED_LOGS_KEY) ?? '[]');
    return Array.isArray(stored) ? (stored as LogEntry[]) : [];
  } catch {
    return [];
  }
}

function writeFallback(entries: readonly LogEntry[]): void {
  if (entries.length === 0) localStorage.removeItem(FAILED_LOGS_KEY);
  else localStorage.setItem(FAILED_LOGS_KEY, JSON.stringify(entries));
}
