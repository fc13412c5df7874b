import type { ErrorReportData } from './error-report.service';

export const PREVIEW_LOG_LINES = 200;

/** What the report dialog shows of a collected report. */
export interface ReportPreview {
  environment: string;
  logLineCount: number;
  /** The last lines of the log, at most PREVIEW_LOG_LINES. */
  logTail: string;
  tournament?: { name: string; count: number };
}

export function reportPreview(report: ErrorReportData): ReportPreview {
  const lines = report.logs === '' ? [] : report.logs.split('\n');
  return {
    environment: JSON.stringify(report.environment, null, 2),
    logLineCount: lines.length,
    logTail: lines.slice(-PREVIEW_LOG_LINES).join('\n'),
    ...(report.dump && { tournament: { name: report.dump.name, count: report.dump.transactions.length } }),
  };
}
