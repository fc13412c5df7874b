import { HttpTestingController } from '@angular/common/http/testing';
import { signal, type WritableSignal } from '@angular/core';
import { TestBed } from '@angular/core/testing';
import { provideRouter } from '@angular/router';
import { strFromU8, unzipSync } from 'fflate';
import { expect, vi } from 'vitest';

import errorReportEnglish from '../../../assets/i18n/error-report/en.json';
import { AppConfigService } from '../../config/app-config.service';
import { LogStorageService } from '../../data/app-log/log-storage.service';
import { TournamentExportService } from '../../data/export/tournament-export.service';
import { provideDataForTests, silenceConsole, TEST_BACKEND_URL } from '../../data/testing/data-test-providers';
import type { TransactionLogDump } from '../../data/tournament-store/stored-transaction';
import { TournamentService } from '../../data/tournament/tournament.service';
import { UserSettingsService } from '../../data/user-db/user-settings.service';
import { AuthenticationService } from '../../identity/authentication.service';
import type { User } from '../../identity/user';
import { provideEnglishTranslations } from '../../ui-kit/testing/english-translations';
import { ToastService } from '../../ui-kit/toasts/toast.service';
import { QOR_SUPPORT_EMAIL } from '../support-email';

export const BUG_REPORTS_URL = `${TEST_BACKEND_URL}/bug-reports`;
export const SUPPORT_EMAIL = 'help@example.org';
export const ANNA: User = {
  _id: 'u-anna',
  username: 'anna',
  email: 'anna@example.org',
  groups: ['pro'],
  pro: true,
  orvl: false,
  admin: false,
  vmr: false,
  playerDatabases: [],
};
export const DUMP: TransactionLogDump = { name: 'Spring Cup', transactions: [] };

/** The sources of a report, set by each test. */
export interface ReportSources {
  user: WritableSignal<User | undefined>;
  logs: { text: string };
  tournament: { tournamentId: string };
  exportDatabaseDump: ReturnType<typeof vi.fn>;
  toasts: { errToast: ReturnType<typeof vi.fn>; toast: ReturnType<typeof vi.fn> };
  /** The files handed to the browser's download, in order. */
  downloads: { name: string; blob: Blob }[];
}

/** The error report over stand-in sources, an in-memory IndexedDB and a scripted backend. */
export function setUpReportTestBed(): ReportSources {
  silenceConsole();
  const sources: ReportSources = {
    user: signal<User | undefined>(undefined),
    logs: { text: 'line 1\nline 2' },
    tournament: { tournamentId: '' },
    exportDatabaseDump: vi.fn(async () => DUMP),
    toasts: { errToast: vi.fn(), toast: vi.fn() },
    downloads: [],
  };
  captureDownloads(sources.downloads);
  TestBed.configureTestingModule({
    providers: [
      ...provideDataForTests(),
      provideRouter([]),
      provideEnglishTranslations(errorReportEnglish),
      {
        provide: AppConfigService,
        useValue: {
          getAppName: () => 'Brackora 3',
          getAppVersion: () => '3.0.0+9',
          getBuildNumber: () => 9,
          getBuildTime: () => '2025-04-30T08:00:00Z',
          getSport: () => 'table_soccer',
          getFeatureFlags: () => ({ syncEnabled: true }),
          isDevMode: () => false,
          getBackendUrl: () => TEST_BACKEND_URL,
        },
      },
      { provide: AuthenticationService, useValue: { user: sources.user } },
      {
        provide: UserSettingsService,
        useValue: { userSettingsLoaded: signal(true), userSettings: signal({ enabledPlayerDatabases: ['local'] }) },
      },
      { provide: LogStorageService, useValue: { exportLogsAsText: async () => sources.logs.text } },
      { provide: TournamentService, useValue: sources.tournament },
      { provide: TournamentExportService, useValue: { exportDatabaseDump: sources.exportDatabaseDump } },
      { provide: ToastService, useValue: sources.toasts },
      { provide: QOR_SUPPORT_EMAIL, useValue: SUPPORT_EMAIL },
    ],
  });
  return sources;
}

function captureDownloads(downloads: { name: string; blob: Blob }[]): void {
  let blob: Blob | undefined;
  URL.createObjectURL = (object: Blob | MediaSource) => {
    blob = object as Blob;
    return 'blob:report';
  };
  URL.revokeObjectURL = () => undefined;
  vi.spyOn(HTMLAnchorElement.prototype, 'click').mockImplementation(function (this: HTMLAnchorElement) {
    if (blob) downloads.push({ name: this.download, blob });
  });
}

export async function unzipped(blob: Blob): Promise<Record<string, string>> {
  const files = unzipSync(new Uint8Array(await blob.arrayBuffer()));
  return Object.fromEntries(Object.entries(files).map(([name, bytes]) => [name, strFromU8(bytes)]));
}

export function backend(): HttpTestingController {
  return TestBed.inject(HttpTestingController);
}

/** Waits until the scripted backend has the report's upload, then answers it; gives the form that was sent. */
export async function answerUpload(body: object | string, status = 200): Promise<FormData> {
  const request = await vi.waitFor(
    () => {
      const [found] = backend().match(BUG_REPORTS_URL);
      if (!found) throw new Error('no upload yet');
      return found;
    },
    { timeout: 5_000 },
  );
  expect(request.request.method).toBe('POST');
  expect(request.request.headers.get('auth')).toBe('true');
  request.flush(body, { status, statusText: status === 200 ? 'OK' : 'Failed' });
  return request.request.body as FormData;
}
