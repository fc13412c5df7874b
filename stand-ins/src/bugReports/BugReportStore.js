// Received error reports: the fields and sender in one JSON index, each archive a file of its own, named by the
// report's random id. The archive is written before the index names it.
import crypto from 'node:crypto';
import fs from 'node:fs/promises';
import path from 'node:path';
import { JsonStateFile } from '../store/JsonStateFile.js';
import { writeFileAtomic } from '../store/atomicFile.js';

const REPORT_ID = /^[0-9a-f]{24}$/;
const FIRST_TICKET = 1001;

export class BugReportStore {
  #file;
  #folder;

  constructor(dataDir) {
    this.#file = new JsonStateFile(path.join(dataDir, 'bug-reports.json'), { nextTicket: FIRST_TICKET, reports: [] });
    this.#folder = path.join(dataDir, 'bug-reports');
  }

  async load() {
    await fs.mkdir(this.#folder, { recursive: true, mode: 0o700 });
    await this.#file.load((stored) => (Array.isArray(stored?.reports) && Number.isSafeInteger(stored.nextTicket) ? stored : null));
  }

  async add(userId, report, archive) {
    const reportId = crypto.randomBytes(12).toString('hex');
    await writeFileAtomic(this.#archivePath(reportId), archive);
    return this.#file.mutate((state) => {
      const ticketNumber = `QOR-${state.nextTicket}`;
      state.nextTicket += 1;
      state.reports.push({ reportId, ticketNumber, userId, receivedAt: new Date().toISOString(), archiveBytes: archive.length, ...report });
      return { reportId, ticketNumber };
    });
  }

  list() {
    return this.#file.state.reports.map((report) => ({ ...report }));
  }

  async archive(reportId) {
    if (!REPORT_ID.test(reportId) || !this.#file.state.reports.some((report) => report.reportId === reportId)) return null;
    return fs.readFile(this.#archivePath(reportId));
  }

  #archivePath(reportId) {
    return path.join(this.#folder, `${reportId}.zip`);
  }
}
