import { HttpErrorResponse } from '@angular/common/http';
import { inject, Injectable } from '@angular/core';
import { MonoTypeOperatorFunction, tap } from 'rxjs';

import { ToastService } from '../../ui-kit/toasts/toast.service';

/** Turns the outcome of a cloud operation into a toast; the failure still reaches the caller. */
@Injectable({ providedIn: 'root' })
export class OperationFeedback {
  private readonly toasts = inject(ToastService);

  /** On a value the success toast "MESSAGE-<operation>_SUCCESS", on a failure the error handling. */
  handlers<T>(operation: string): MonoTypeOperatorFunction<T> {
    return tap({
      next: () => this.toasts.toast(`MESSAGE-${operation}_SUCCESS`),
      error: (error: unknown) => this.report(operation, error),
    });
  }

  errorHandler<T>(operation: string): MonoTypeOperatorFunction<T> {
    return tap({ error: (error: unknown) => this.report(operation, error) });
  }

  private report(operation: string, error: unknown): void {
    console.error(`${operation}_ERROR`, failureMessage(error));
    this.toasts.errToast(`MESSAGE-${operation}_ERROR`);
  }
}

/** The service's own message from the body when it sent one, else the error's. */
function failureMessage(error: unknown): string {
  if (error instanceof HttpErrorResponse) {
    const bodyMessage = (error.error as { error?: { message?: unknown } } | null)?.error?.message;
    if (typeof bodyMessage === 'string') return bodyMessage;
  }
  return error instanceof Error || error instanceof HttpErrorResponse ? error.message : String(error);
}
