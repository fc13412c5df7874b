import { Dialog } from '@angular/cdk/dialog';
import { HttpClient } from '@angular/common/http';
import { DOCUMENT, inject, Injectable, Injector } from '@angular/core';
import { TranslateService } from '@ngx-translate/core';
import { firstValueFrom } from 'rxjs';

import type { ErrorReportHandler } from '../app/errors/error-report-handler';
import { LastErrorService } from '../app/errors/last-error.service';
import { AppConfigService } from '../config/app-config.service';
import { LogStorageService } from '../data/app-log/log-storage.service';
import { AppStateService } from '../data/clock/app-state.service';
import { CloudEndpoints } from '../data/cloud/cloud-endpoints';
import { WITH_IDENTITY } from '../data/cloud/identity-marker';
import { TournamentExportService } from '../data/export/tournament-export.service';
import { INDEXED_DB } from '../data/indexed-db';
import { RouterStateService } from '../data/router-state/router-state.service';
import { SyncState } from '../data/sync/sync-state';
import type { TransactionLogDump } from '../data/tournament-store/stored-transaction';
import { TournamentService } from '../data/tournament/tournament.service';
import { UserSettingsService } from '../data/user-db/user-settings.service';
import { saveFile } from '../desktop/save-file';
import { LoggerFactory } from '../engine/logging/logger-factory';
import { AuthenticationService } from '../identity/authentication.service';
import { DIALOG_BACKDROP_CLASS } from '../ui-kit/dialogs/provide-dialog-defaults';
import { OsDetector } from '../ui-kit/platform/os-detector';
import type { ErrorReportEnvironment } from './error-report-environment';
import { readIndexedDbInventory } from './indexed-db-inventory';
import { packReport, reportFileName } from './report-archive';
import { addressWithoutQuery, scrubText, scrubValue } from './report-scrubbing';

export const ERROR_REPORT_DIALOG_ID = 'error-report-dialog';
export const REPORT_ARCHIVE_NAME = 'report.zip';

/** What a report is made of, secrets already removed. */
export interface ErrorReportData {
  environment: ErrorReportEnvironment;
  logs: string;
  dump?: TransactionLogDump;
}

/** The cloud service's answer to a received report. */
export interface ErrorReportResponse {
  reportId: string;
  ticketNumber?: string;
}

/** How a report reached support; `uploadFailed` when it was kept locally because sending failed. */
export interface ErrorReportOutcome {
  kind: 'uploaded' | 'shared' | 'downloaded';
  result?: ErrorReportResponse;
  uploadFailed?: boolean;
}

function messageOf(error: unknown): string {
  return error instanceof Error ? error.message : String(error);
}

function isReportResponse(value: unknown): value is ErrorReportResponse {
  const answer = value as Partial<ErrorReportResponse> | null;
  return (
    typeof answer?.reportId === 'string' &&
    answer.reportId !== '' &&
    (answer.ticketNumber === undefined || answer.ticketNumber === null || typeof answer.ticketNumber === 'string')
  );
}

/** Packs a problem's description with the environment, log and tournament, and sends it or keeps it locally. */
@Injectable({ providedIn: 'root' })
export class ErrorReportService implements ErrorReportHandler {
  private readonly dialog = inject(Dialog);
  private readonly http = inject(HttpClient);
  private readonly translate = inject(TranslateService);
  private readonly config = inject(AppConfigService);
  private readonly endpoints = inject(CloudEndpoints);
  private readonly routerState = inject(RouterStateService);
  private readonly appState = inject(AppStateService);
  private readonly auth = inject(AuthenticationService);
  private readonly syncState = inject(SyncState);
  private readonly lastErrors = inject(LastErrorService);
  private readonly injector = inject(Injector);
  private readonly indexedDb = inject(INDEXED_DB);
  private readonly window = inject(DOCUMENT).defaultView;
  private readonly log = LoggerFactory.get('ErrorReportService');

  /** Opens the report dialog once; a second call while it loads or shows does nothing. */
  async openReport(): Promise<void> {
    try {
      if (this.dialog.getDialogById(ERROR_REPORT_DIALOG_ID)) return;
      const { ErrorReportDialogComponent } = await import('./error-report-dialog.component');
      // Checked again: another call may have opened it while the dialog loaded.
      if (this.dialog.getDialogById(ERROR_REPORT_DIALOG_ID)) return;
      this.dialog.open(ErrorReportDialogComponent, {
        id: ERROR_REPORT_DIALOG_ID,
        panelClass: 'qor',
        backdropClass: [DIALOG_BACKDROP_CLASS, 'qor'],
      });
    } catch (error: unknown) {
      this.log.error('openReport() failed', messageOf(error));
    }
  }

  currentTournamentId(): string | undefined {
    return this.injector.get(TournamentService).tournamentId || undefined;
  }

  isLoggedIn(): boolean {
    return this.auth.user() !== undefined;
  }

  async collect(includeTournament: boolean): Promise<ErrorReportData> {
    const tournamentId = includeTournament ? this.currentTournamentId() : undefined;
    const [storageEstimate, indexedDb] = await Promise.all([
      this.storageEstimate(),
      readIndexedDbInventory(this.indexedDb.indexedDB as IDBFactory | undefined),
    ]);
    // Looked up at collection: the sidebar creates this service on every page, which need not create these.
    const exports = this.injector.get(TournamentExportService);
    const [logs, dump] = await Promise.all([
      this.injector.get(LogStorageService).exportLogsAsText(),
      tournamentId === undefined ? undefined : exports.exportDatabaseDump(tournamentId),
    ]);
    const environment = await this.environment({ storageEstimate, indexedDb, tournamentId });
    return { environment: scrubValue(environment), logs: scrubText(logs), ...(dump && { dump }) };
  }

  /** Sends the report when signed in, else keeps it locally; a failed upload is kept locally too. */
  async submit(description: string, includeTournament: boolean): Promise<ErrorReportOutcome> {
    const report = await this.collect(includeTournament);
    const text = description.trim();
    const archive = packReport({
      'description.txt': text,
      'environment.json': JSON.stringify(report.environment, null, 2),
      'logs.txt': report.logs,
      ...(report.dump && { 'tournament-dump.json': JSON.stringify(report.dump) }),
    });
    if (!this.isLoggedIn()) return this.saveLocally(archive, report.environment);
    try {
      const result = await this.upload(text, report.environment, archive);
      this.log.info(`submit() done: report ${result.reportId}, ticket ${result.ticketNumber ?? '-'}`);
      return { kind: 'uploaded', result };
    } catch (error: unknown) {
      this.log.warn(`submit() upload failed, saving locally: ${messageOf(error)}`);
      return { ...(await this.saveLocally(archive, report.environment)), uploadFailed: true };
    }
  }

  /** Offers the archive to the system's share facility where it takes the file, else saves it. */
  async saveLocally(archive: Uint8Array, environment: ErrorReportEnvironment): Promise<ErrorReportOutcome> {
    const name = reportFileName(environment.timestamp, environment.appName);
    const file = new File([archive as BlobPart], name, { type: 'application/zip' });
    const navigator = this.window?.navigator;
    if (navigator?.share && navigator.canShare?.({ files: [file] })) {
      try {
        await navigator.share({ files: [file], title: this.translate.instant('ERROR_REPORT-DIALOG_TITLE') });
        return { kind: 'shared', uploadFailed: false };
      } catch (error: unknown) {
        // Also when the user cancels sharing: the report is then saved.
        this.log.info(`Sharing the report failed, saving it: ${messageOf(error)}`);
      }
    }
    await saveFile(file, name);
    return { kind: 'downloaded', uploadFailed: false };
  }

  private async upload(
    description: string,
    environment: ErrorReportEnvironment,
    archive: Uint8Array,
  ): Promise<ErrorReportResponse> {
    const form = new FormData();
    form.append('description', description);
    form.append('email', this.auth.user()?.email ?? '');
    form.append('language', environment.language);
    form.append('sport', environment.sport);
    form.append('appVersion', environment.appVersion);
    if (environment.tournamentId !== undefined) form.append('tournamentId', environment.tournamentId);
    form.append('environment', JSON.stringify(environment));
    form.append('file', new Blob([archive as BlobPart], { type: 'application/zip' }), REPORT_ARCHIVE_NAME);
    const sent = this.http.post<unknown>(this.endpoints.bugReports(), form, { headers: WITH_IDENTITY });
    const answer = await firstValueFrom(sent);
    if (!isReportResponse(answer)) throw new Error('The service answered no report id');
    return answer;
  }

  private async environment(parts: {
    storageEstimate: ErrorReportEnvironment['storageEstimate'];
    indexedDb: ErrorReportEnvironment['indexedDb'];
    tournamentId: string | undefined;
  }): Promise<ErrorReportEnvironment> {
    const window = this.window;
    const navigator = window?.navigator;
    const user = this.auth.user();
    const lastFullSync = await firstValueFrom(this.syncState.lastFullSync);
    const lastError = this.lastErrors.lastError();
    const userSettings = this.injector.get(UserSettingsService);
    return {
      appName: this.config.getAppName(),
      appVersion: this.config.getAppVersion(),
      buildNumber: this.config.getBuildNumber(),
      buildTime: this.config.getBuildTime(),
      sport: this.config.getSport(),
      featureFlags: this.config.getFeatureFlags(),
      devMode: this.config.isDevMode(),
      language: this.translate.getCurrentLang() || 'en',
      url: `/${this.routerState.state.url.join('/')}`,
      fullUrl: addressWithoutQuery(window?.location.href ?? ''),
      userAgent: navigator?.userAgent ?? '',
      platform: navigator?.platform ?? '',
      os: OsDetector.detect(navigator?.userAgent ?? '', navigator?.platform ?? ''),
      screen: {
        width: window?.screen?.width ?? 0,
        height: window?.screen?.height ?? 0,
        viewportWidth: window?.innerWidth ?? 0,
        viewportHeight: window?.innerHeight ?? 0,
        devicePixelRatio: window?.devicePixelRatio ?? 1,
      },
      online: navigator?.onLine ?? false,
      displayMode: window?.matchMedia?.('(display-mode: standalone)').matches ? 'standalone' : 'browser',
      ...(parts.storageEstimate && { storageEstimate: parts.storageEstimate }),
      machineId: this.appState.currentMachineId,
      ...(user && { user: { ...user } }),
      sync: {
        isSyncing: await firstValueFrom(this.syncState.isSyncing),
        lastFullSync: lastFullSync === null ? null : new Date(lastFullSync).toISOString(),
      },
      userSettings: { loaded: userSettings.userSettingsLoaded(), settings: userSettings.userSettings() },
      ...(parts.indexedDb && { indexedDb: parts.indexedDb }),
      ...(parts.tournamentId !== undefined && { tournamentId: parts.tournamentId }),
      hasTournamentDump: parts.tournamentId !== undefined,
      ...(lastError && { lastError: { ...lastError, url: addressWithoutQuery(lastError.url) } }),
      timestamp: new Date().toISOString(),
      timezone: Intl.DateTimeFormat().resolvedOptions().timeZone,
    };
  }

  private async storageEstimate(): Promise<ErrorReportEnvironment['storageEstimate']> {
    try {
      const estimate = await this.window?.navigator.storage?.estimate?.();
      return estimate ? { usage: estimate.usage ?? 0, quota: estimate.quota ?? 0 } : undefined;
    } catch {
      return undefined;
    }
  }
}
