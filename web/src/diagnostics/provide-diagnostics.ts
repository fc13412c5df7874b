import { Provider } from '@angular/core';

import { QOR_DEVELOPER_TOOLS } from '../app/developer-tools';
import { QOR_ERROR_REPORT_HANDLER } from '../app/errors/error-report-handler';
import { DeveloperToolsService } from './developer-tools.service';
import { ErrorReportService } from './error-report.service';

/** The main window's error report and developer tools. */
export function provideDiagnostics(): Provider[] {
  return [
    { provide: QOR_ERROR_REPORT_HANDLER, useExisting: ErrorReportService },
    { provide: QOR_DEVELOPER_TOOLS, useExisting: DeveloperToolsService },
  ];
}
