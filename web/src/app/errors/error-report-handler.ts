import { InjectionToken } from '@angular/core';

/** Opens the error report; bound by the window that offers one. */
export interface ErrorReportHandler {
  openReport(): void;
}

export const QOR_ERROR_REPORT_HANDLER = new InjectionToken<ErrorReportHandler>('QOR_ERROR_REPORT_HANDLER');
