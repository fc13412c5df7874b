import { strFromU8, unzipSync } from 'fflate';

import { ErrorReportTooLargeError, MAX_REPORT_BYTES, packReport, reportFileName } from './report-archive';

const MEMBERS = { 'description.txt': 'It broke.', 'environment.json': '{\n  "a": 1\n}', 'logs.txt': 'line' };

describe('report archive', () => {
  it('packs the given members and leaves out a missing tournament', () => {
    const files = unzipSync(packReport(MEMBERS));
    expect(Object.keys(files)).toEqual(['description.txt', 'environment.json', 'logs.txt']);
    expect(strFromU8(files['environment.json'])).toBe('{\n  "a": 1\n}');
  });

  it('refuses an archive above the limit with its size in the message', () => {
    expect(MAX_REPORT_BYTES).toBe(52_428_800);
    const size = packReport(MEMBERS).length;
    const failure = (() => {
      try {
        packReport(MEMBERS, size - 1);
      } catch (error: unknown) {
        return error;
      }
      return undefined;
    })();
    expect(failure).toBeInstanceOf(ErrorReportTooLargeError);
    expect(failure).toMatchObject({
      name: 'ErrorReportTooLargeError',
      message: `Report of ${size} bytes exceeds the limit of ${size - 1} bytes`,
    });
    expect(packReport(MEMBERS, size).length).toBe(size);
  });

  it.each([
    ['Brackora 3', '2025-05-01-brackora_3-report.zip'],
    ['Kicker-Turnier Ü', '2025-05-01-kicker_turnier__-report.zip'],
    ['★ ☆', '2025-05-01-tournament-report.zip'],
    ['', '2025-05-01-tournament-report.zip'],
  ])('the application %j gives the file %s', (appName, expected) => {
    expect(reportFileName('2025-05-01T22:10:00.000Z', appName)).toBe(expected);
  });
});
