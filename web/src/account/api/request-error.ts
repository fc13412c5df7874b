import { HttpErrorResponse } from '@angular/common/http';

/** What a failed request says: the service's own message, else its status; never what was sent. */
export function requestErrorText(error: unknown): string {
  if (error instanceof HttpErrorResponse) {
    const message = (error.error as { error?: { message?: unknown } } | null)?.error?.message;
    return typeof message === 'string' ? message : `${error.status} ${error.statusText}`.trim();
  }
  return error instanceof Error ? error.message : String(error);
}
