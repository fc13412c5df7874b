import { Dialog } from '@angular/cdk/dialog';
import { ApplicationRef } from '@angular/core';
import { TestBed } from '@angular/core/testing';

import { ERROR_REPORT_DIALOG_ID, ErrorReportService } from './error-report.service';
import { ANNA, answerUpload, backend, type ReportSources, setUpReportTestBed, SUPPORT_EMAIL, unzipped } from './testing/error-report-test-bed';

let sources: ReportSources;
let service: ErrorReportService;

async function openDialog(): Promise<HTMLElement> {
  await service.openReport();
  await stable();
  return document.querySelector<HTMLElement>('app-error-report-dialog') as HTMLElement;
}

const stable = () => TestBed.inject(ApplicationRef).whenStable();

function type(pane: HTMLElement, text: string): void {
  const area = pane.querySelector('textarea') as HTMLTextAreaElement;
  area.value = text;
  area.dispatchEvent(new Event('input'));
}

function press(pane: HTMLElement, selector: string): void {
  pane.querySelector<HTMLElement>(`${selector} button`)?.click();
}

const text = (pane: HTMLElement, selector: string) => pane.querySelector(selector)?.textContent?.trim() ?? '';

beforeEach(() => {
  sources = setUpReportTestBed();
  service = TestBed.inject(ErrorReportService);
});

afterEach(() => {
  TestBed.inject(Dialog).closeAll();
  backend().verify();
  TestBed.resetTestingModule();
  vi.restoreAllMocks();
});

describe('app-error-report-dialog', () => {
  it('opens once for two quick calls, under its id and with the class qor', async () => {
    await Promise.all([service.openReport(), service.openReport()]);
    await stable();
    expect(document.querySelectorAll('app-error-report-dialog')).toHaveLength(1);
    const dialog = TestBed.inject(Dialog).getDialogById(ERROR_REPORT_DIALOG_ID);
    expect(dialog).toBeDefined();
    expect(document.querySelector('.cdk-overlay-pane')?.classList.contains('qor')).toBe(true);
    expect(document.querySelector('.cdk-overlay-backdrop')?.classList.contains('qor')).toBe(true);
  });

  it('refuses a description of 9 characters and sends one of 10', async () => {
    sources.user.set(ANNA);
    const pane = await openDialog();
    expect(text(pane, 'qor-button.send')).toBe('Send');
    expect(pane.querySelector('qor-checkbox')).toBeNull();
    type(pane, '  123456789  ');
    press(pane, 'qor-button.send');
    await stable();
    expect(backend().match(() => true)).toEqual([]);
    expect(text(pane, 'qor-textarea')).toContain('The minimum length is not reached');

    type(pane, '1234567890');
    press(pane, 'qor-button.send');
    await stable();
    expect(text(pane, '.sending')).toBe('Sending the report…');
    expect(pane.querySelector('textarea')?.disabled).toBe(true);
    const form = await answerUpload({ reportId: 'r9', ticketNumber: 'QOR-1009' });
    expect(form.get('description')).toBe('1234567890');
    await vi.waitFor(() => expect(text(pane, '.outcome')).toContain('QOR-1009'));
    expect(text(pane, 'qor-dialog-actions')).toBe('Close');
  });

  it('offers the download to a signed-out user with the support address, and tells where the file went', async () => {
    const pane = await openDialog();
    expect(text(pane, 'qor-button.send')).toBe('Download');
    expect(text(pane, '.not-logged-in')).toContain(SUPPORT_EMAIL);
    type(pane, 'The bracket shows the wrong winner.');
    press(pane, 'qor-button.send');
    await vi.waitFor(() => expect(text(pane, '.outcome')).toBe(`The report has been saved. Please send the file by e-mail to ${SUPPORT_EMAIL}.`));
    expect(sources.downloads).toHaveLength(1);
  });

  it('previews the last 200 of 250 log lines and the tournament, but packs all 250', async () => {
    sources.logs.text = Array.from({ length: 250 }, (_, index) => `line ${index + 1}`).join('\n');
    sources.tournament.tournamentId = 'qor:spring';
    const pane = await openDialog();
    expect(pane.querySelector('qor-checkbox input')).toHaveProperty('checked', true);
    pane.querySelector<HTMLElement>('qor-accordion .header')?.click();
    await vi.waitFor(() => expect(text(pane, '.logs-info')).toBe('250 lines, the last 200 shown here; all of them are sent.'));
    const shown = text(pane, '.logs pre').split('\n');
    expect([shown.length, shown[0], shown.at(-1)]).toEqual([200, 'line 51', 'line 250']);
    expect(text(pane, '.tournament p')).toBe('Spring Cup: 0 transactions');
    expect(text(pane, '.description pre')).toBe('(no description yet)');

    type(pane, 'Results vanish after a reload.');
    press(pane, 'qor-button.send');
    await vi.waitFor(() => expect(sources.downloads).toHaveLength(1));
    const members = await unzipped(sources.downloads[0].blob);
    expect(members['logs.txt'].split('\n')).toHaveLength(250);
    expect(Object.keys(members)).toContain('tournament-dump.json');
  });
});
