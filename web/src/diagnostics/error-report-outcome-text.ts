import type { ErrorReportOutcome } from './error-report.service';

/** The translation key and parameters that tell the user where the report went. */
export function outcomeText(
  outcome: ErrorReportOutcome,
  supportEmail: string,
): { key: string; params: Record<string, string> } {
  if (outcome.kind === 'uploaded') {
    const { reportId, ticketNumber } = outcome.result ?? { reportId: '' };
    return ticketNumber
      ? { key: 'ERROR_REPORT-TEXT-SUCCESS', params: { ticketNumber } }
      : { key: 'ERROR_REPORT-TEXT-SUCCESS_NO_TICKET', params: { reportId } };
  }
  const kind = outcome.kind === 'shared' ? 'SHARED' : 'DOWNLOADED';
  const key = outcome.uploadFailed ? `ERROR_REPORT-TEXT-UPLOAD_FAILED_${kind}` : `ERROR_REPORT-TEXT-${kind}`;
  return { key, params: { email: supportEmail } };
}
