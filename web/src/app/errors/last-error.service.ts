import { DOCUMENT, inject, Injectable, signal } from '@angular/core';

import { isErrorEvent } from './error-event';

/** The last failure that nothing else caught, as the error report shows it. */
export interface LastErrorRecord {
  /** The error's name; "ErrorEvent" for a window error without error object; else the type of the thrown value. */
  name: string;
  /** The message that was shown. */
  message: string;
  /** The first characters of the error's stack; absent for a value that is no error. */
  stack?: string;
  /** ISO-8601. */
  time: string;
  /** The page address when it happened. */
  url: string;
}

export const MAX_STACK_LENGTH = 4_000;

function nameOf(error: unknown): string {
  if (error instanceof Error) return error.name;
  if (isErrorEvent(error)) return 'ErrorEvent';
  return typeof error;
}

/** Remembers the most recent unhandled failure; a new one replaces it. */
@Injectable({ providedIn: 'root' })
export class LastErrorService {
  private readonly location = inject(DOCUMENT).location;
  private readonly last = signal<LastErrorRecord | undefined>(undefined);

  readonly lastError = this.last.asReadonly();

  record(error: unknown, message: string): LastErrorRecord {
    const stack = error instanceof Error ? error.stack?.slice(0, MAX_STACK_LENGTH) : undefined;
    const record: LastErrorRecord = {
      name: nameOf(error),
      message,
      ...(stack !== undefined && { stack }),
      time: new Date().toISOString(),
      url: this.location?.href ?? '',
    };
    this.last.set(record);
    return record;
  }
}
