import { strToU8, zipSync } from 'fflate';

export const MAX_REPORT_BYTES = 50 * 1024 * 1024;

/** A finished report archive above the size the cloud service takes. */
export class ErrorReportTooLargeError extends Error {
  override readonly name = 'ErrorReportTooLargeError';

  constructor(
    readonly size: number,
    readonly limit = MAX_REPORT_BYTES,
  ) {
    super(`Report of ${size} bytes exceeds the limit of ${limit} bytes`);
  }
}

/** The members of a report, each a text. */
export interface ReportMembers {
  'description.txt': string;
  'environment.json': string;
  'logs.txt': string;
  'tournament-dump.json'?: string;
}

/** The deflated ZIP archive of the members; refused when larger than the limit. */
export function packReport(members: ReportMembers, limit = MAX_REPORT_BYTES): Uint8Array {
  const files = Object.fromEntries(
    Object.entries(members)
      .filter((entry): entry is [string, string] => entry[1] !== undefined)
      .map(([name, text]) => [name, strToU8(text)]),
  );
  const archive = zipSync(files, { level: 6 });
  if (archive.length > limit) throw new ErrorReportTooLargeError(archive.length, limit);
  return archive;
}

/** "<date>-<application name>-report.zip", the name made of letters and digits only. */
export function reportFileName(timestamp: string, appName: string): string {
  const name = appName.replace(/[^A-Za-z0-9]/g, '_').toLowerCase();
  // A name of symbols only leaves underscores, which name nothing.
  const readable = /[a-z0-9]/.test(name) ? name : 'tournament';
  return `${timestamp.slice(0, 10)}-${readable}-report.zip`;
}
