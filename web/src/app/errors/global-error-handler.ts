import { DestroyRef, DOCUMENT, ErrorHandler, inject, Injectable, Injector } from '@angular/core';
import { TranslateService } from '@ngx-translate/core';

import { CoreError } from '../../engine/core-error';
import { LoggerFactory } from '../../engine/logging/logger-factory';
import { ToastAction } from '../../ui-kit/toasts/toast-options';
import { ToastService } from '../../ui-kit/toasts/toast.service';
import { isErrorEvent } from './error-event';
import { QOR_ERROR_REPORT_HANDLER } from './error-report-handler';
import { LastErrorService } from './last-error.service';
import { isSilentPath } from './silent-routes';

export const UNKNOWN_ERROR_MESSAGE = 'An unknown error occurred';
export const REPORT_ERROR_LABEL = 'COMMON-BTN-REPORT_ERROR';

function messageOf(error: unknown): string {
  return error instanceof Error ? error.message : String(error);
}

/**
 * Every failure nothing else caught, from the framework and from the window (errors and unhandled rejections):
 * remembered as the last error, logged, and shown as an error toast except in display windows.
 */
@Injectable({ providedIn: 'root' })
export class GlobalErrorHandler implements ErrorHandler {
  private readonly injector = inject(Injector);
  private readonly document = inject(DOCUMENT);
  private readonly lastErrors = inject(LastErrorService);
  private readonly log = LoggerFactory.get('GlobalErrorHandler');
  private handling = false;

  constructor() {
    const window = this.document.defaultView;
    // Default actions cancelled: the browser would report the same failure a second time.
    const onError = (event: ErrorEvent) => {
      event.preventDefault();
      this.handleError(event.error ?? event);
    };
    const onRejection = (event: PromiseRejectionEvent) => {
      event.preventDefault();
      this.handleError(event.reason ?? event);
    };
    window?.addEventListener('error', onError);
    window?.addEventListener('unhandledrejection', onRejection);
    inject(DestroyRef).onDestroy(() => {
      window?.removeEventListener('error', onError);
      window?.removeEventListener('unhandledrejection', onRejection);
    });
  }

  handleError(error: unknown): void {
    // A failure of the handling itself is never handled again: it would loop.
    if (this.handling) {
      console.error('Failure while handling a failure:', error);
      return;
    }
    this.handling = true;
    try {
      const message = this.messageFor(error);
      const record = this.lastErrors.record(error, message);
      this.log.error(message, record.stack ?? record.name);
      if (!isSilentPath(this.document.location.pathname)) {
        this.injector.get(ToastService).errToast(message, undefined, { action: this.reportAction() });
      }
    } catch (failure) {
      console.error('The error handler failed:', failure, 'while handling:', error);
    } finally {
      this.handling = false;
    }
  }

  /** The toast's report button; looked up at each failure, since the report may be set up after this handler. */
  reportAction(): ToastAction | undefined {
    try {
      const handler = this.injector.get(QOR_ERROR_REPORT_HANDLER, null, { optional: true });
      return handler ? { label: REPORT_ERROR_LABEL, onAction: () => handler.openReport() } : undefined;
    } catch (failure) {
      this.log.warn(`Could not resolve the error report handler: ${messageOf(failure)}`);
      return undefined;
    }
  }

  private messageFor(error: unknown): string {
    if (error instanceof CoreError) {
      const translate = this.injector.get(TranslateService);
      return error.translatedMessage((key, params) => translate.instant(key, params));
    }
    if (error instanceof Error || isErrorEvent(error)) return error.message || UNKNOWN_ERROR_MESSAGE;
    return typeof error === 'string' && error !== '' ? error : UNKNOWN_ERROR_MESSAGE;
  }
}
