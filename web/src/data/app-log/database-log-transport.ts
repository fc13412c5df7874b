import { DestroyRef, inject, Injectable } from '@angular/core';

import type { LogMeta, LogRecord, LogTransport } from '../../engine/logging/log-record';
import { LoggerFactory } from '../../engine/logging/logger-factory';
import { formatLogMessage } from './log-message';
import { LogStorageService } from './log-storage.service';

/** Turns every record of the page's loggers, the engine's included, into an entry of the persistent log. */
@Injectable({ providedIn: 'root' })
export class DatabaseLogTransport {
  private readonly storage = inject(LogStorageService);
  private readonly destroyRef = inject(DestroyRef);
  private attached = false;

  /** The transport itself; a failure in it never reaches the logging code. */
  readonly write: LogTransport = (record) => {
    try {
      const meta = (record as Partial<LogRecord>).meta;
      if (!meta) {
        console.warn('DatabaseLogTransport: No metadata found in log object');
        return;
      }
      const args = record.arguments ?? [];
      const level = meta.logLevelName ? meta.logLevelName.toLowerCase() : 'info';
      this.storage.addLog(level, formatLogMessage(args), entryMeta(args, meta), (meta.name ?? '').trim() || undefined, args);
    } catch (error: unknown) {
      console.error('DatabaseLogTransport error:', error);
    }
  };

  /** Attaches the transport to the logger factory once, until the application ends. */
  attach(): void {
    if (this.attached) return;
    this.attached = true;
    LoggerFactory.attachTransport(this.write);
    this.destroyRef.onDestroy(() => LoggerFactory.detachTransport(this.write));
  }
}

function entryMeta(args: readonly unknown[], meta: LogMeta): Record<string, unknown> {
  const entry: Record<string, unknown> = { ...args };
  if (meta.position) entry['path'] = meta.position;
  entry['runtime'] = meta.runtime;
  entry['date'] = meta.date;
  return entry;
}
