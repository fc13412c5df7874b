import { Dialog } from '@angular/cdk/dialog';
import { inject, Injectable } from '@angular/core';
import { firstValueFrom } from 'rxjs';

import { checkedDumpRows } from '../../data/tournament-store/dump-check';
import { TournamentDbService } from '../../data/tournament-store/tournament-db.service';
import { importLegacyDocument } from '../../engine/helpers/import-legacy-document';
import { openConfirmationDialog } from '../../ui-kit/dialogs/confirmation-dialog.component';
import { dumpOfFile } from './tournament-file-import';

/** Imports a chosen tournament file into the local store, asking first before it replaces a stored tournament. */
@Injectable({ providedIn: 'root' })
export class TournamentFileImport {
  private readonly store = inject(TournamentDbService);
  private readonly dialog = inject(Dialog);

  /** True once imported; false when the user kept the stored tournament. A refused file fails with its reason. */
  async importFile(file: File): Promise<boolean> {
    const dump = await dumpOfFile(file, importLegacyDocument);
    const { tournamentId } = checkedDumpRows(dump);
    if ((await this.isStored(tournamentId)) && !(await this.replaceConfirmed(dump.name))) return false;
    await this.store.importTournamentFromDump(dump, true);
    return true;
  }

  private async isStored(tournamentId: string): Promise<boolean> {
    const [meta, live] = await Promise.all([
      this.store.getTournamentMeta(tournamentId),
      this.store.getTransactions(tournamentId),
    ]);
    return meta !== undefined || live.length > 0;
  }

  private async replaceConfirmed(name: string): Promise<boolean> {
    const reference = openConfirmationDialog(this.dialog, {
      headline: 'TOURNAMENT_LIST-DIALOG_HEADLINE-IMPORT_REPLACE',
      message: 'TOURNAMENT_LIST-DIALOG_MESSAGE-IMPORT_REPLACE',
      messageParams: { name },
      mainButtonLabel: 'TOURNAMENT_LIST-DIALOG_BTN-IMPORT_REPLACE',
    });
    return (await firstValueFrom(reference.closed, { defaultValue: undefined })) === true;
  }
}
