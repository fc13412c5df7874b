import { Dialog } from '@angular/cdk/dialog';
import { inject, Injectable } from '@angular/core';
import { Router } from '@angular/router';

import { TournamentExportService } from '../../data/export/tournament-export.service';
import { INDEXED_DB } from '../../data/indexed-db';
import { LogStorageService } from '../../data/app-log/log-storage.service';
import { SyncState } from '../../data/sync/sync-state';
import { TournamentDbService } from '../../data/tournament-store/tournament-db.service';
import { TournamentService } from '../../data/tournament/tournament.service';
import { TournamentWizards } from '../../data/tournament/tournament-wizards';
import { PAGE_RELOAD } from '../../desktop/page-reload';
import { saveFile } from '../../desktop/save-file';
import { errorToMessage } from '../../engine/helpers/error-to-message';
import { LoggerFactory } from '../../engine/logging/logger-factory';
import { DateFormatService } from '../../ui-kit/dates/date-format.service';
import { openConfirmationDialog } from '../../ui-kit/dialogs/confirmation-dialog.component';
import { ToastService } from '../../ui-kit/toasts/toast.service';
import { AnalyticsService } from '../analytics/analytics.service';
import { browserDatabaseDump } from './browser-database-dump';
import { deflatedZip, exportedFile, ExportFormat } from './export-files';
import { rowDate, TournamentRow } from './tournament-row';

/** What the start page does with tournaments: create, open, delete, export, and the developer downloads. */
@Injectable()
export class TournamentListActions {
  private readonly tournaments = inject(TournamentService);
  private readonly wizards = inject(TournamentWizards);
  private readonly store = inject(TournamentDbService);
  private readonly syncState = inject(SyncState);
  private readonly exports = inject(TournamentExportService);
  private readonly logStorage = inject(LogStorageService);
  private readonly indexedDb = inject(INDEXED_DB);
  private readonly router = inject(Router);
  private readonly dialog = inject(Dialog);
  private readonly toasts = inject(ToastService);
  private readonly dates = inject(DateFormatService);
  private readonly analytics = inject(AnalyticsService);
  private readonly reload = inject(PAGE_RELOAD);
  private readonly log = LoggerFactory.get('TournamentListComponent');

  /** A new empty tournament, opened on its settings; it is stored once it has its second transaction. */
  async create(wizzard?: string): Promise<void> {
    try {
      const tournament = await this.tournaments.newTournament({ wizzard });
      const settings = this.wizards.getSettingsUrl(wizzard) ?? 'settings';
      await this.router.navigateByUrl(`/${tournament._id}/${settings.replace(/^\/+/, '')}`);
      this.analytics.trackEvent('Action', 'CreateNewTournamentAction');
    } catch (error: unknown) {
      this.log.error('Error creating new tournament', error);
    }
  }

  open(row: TournamentRow): Promise<boolean> {
    return this.router.navigateByUrl(`/${row._id}`);
  }

  /** Marks the log deleted, then synchronises the tournament so that the deletion reaches the cloud service. */
  async delete(row: TournamentRow): Promise<void> {
    try {
      await this.store.deleteAllTransactions(row._id);
      this.syncState.requestFullTournamentSync(row._id);
    } catch (error: unknown) {
      this.log.error('Error deleting tournament', error);
      const reference = openConfirmationDialog(this.dialog, {
        headline: 'TOURNAMENT-DIALOG_HEADLINE-TOURNAMENT_DELETE_ERROR',
        message: 'TOURNAMENT-DIALOG_MESSAGE-TOURNAMENT_DELETE_ERROR',
        messageParams: { error: errorToMessage(error) },
        mainButtonLabel: 'TOURNAMENT-DIALOG_BTN-TOURNAMENT_DELETE_ERROR',
        cancelButtonLabel: 'COMMON-BTN-CLOSE',
      });
      reference.closed.subscribe((confirmed) => {
        if (confirmed === true) this.reload();
      });
    }
  }

  async export(format: ExportFormat, row: TournamentRow): Promise<void> {
    const date = rowDate(row) ?? new Date();
    const file = await exportedFile(format, { _id: row._id, name: row.name, date }, this.exports);
    await saveFile(file.contents, file.name);
  }

  async downloadLogs(): Promise<void> {
    this.toasts.toast('TOURNAMENT_LIST-SNACKBAR-EXPORTING_LOGS');
    const archive = deflatedZip({ 'logs.txt': await this.logStorage.exportLogsAsText() });
    await saveFile(archive, `${this.today()}-brackora-logs.zip`);
  }

  async downloadDatabaseDump(): Promise<void> {
    this.toasts.toast('TOURNAMENT_LIST-SNACKBAR-EXPORTING_DATABASE');
    const archive = deflatedZip(await browserDatabaseDump(this.indexedDb.indexedDB as IDBFactory));
    await saveFile(archive, `${this.today()}-brackora-dump.zip`);
  }

  private today(): string {
    return this.dates.formatDate('yyyy-MM-dd');
  }
}
