import { Dialog, DIALOG_DATA, DialogRef } from '@angular/cdk/dialog';
import { ChangeDetectionStrategy, Component, computed, inject, signal } from '@angular/core';
import { FormsModule } from '@angular/forms';
import { TranslatePipe } from '@ngx-translate/core';

import type { EntryId } from '../../engine';
import { StateTagComponent } from '../../ui-kit/badges/state-tag.component';
import { ButtonComponent } from '../../ui-kit/buttons/button.component';
import { DialogActionsComponent } from '../../ui-kit/dialogs/dialog-actions.component';
import { DialogContentComponent } from '../../ui-kit/dialogs/dialog-content.component';
import { DialogHeaderComponent } from '../../ui-kit/dialogs/dialog-header.component';
import { DialogComponent } from '../../ui-kit/dialogs/dialog.component';
import { CheckboxComponent } from '../../ui-kit/forms/checkbox.component';
import { CardComponent } from '../../ui-kit/layout/card.component';
import { TabComponent, TabsComponent } from '../../ui-kit/tabs/tabs.component';
import { EntryNameService } from '../../ui-kit/tournament/entry-name.service';
import { TournamentProvider } from '../../ui-kit/tournament/tournament-provider';
import { TournamentManagerAccess } from '../tournament-manager-access';
import {
  addPaidBoxes,
  allPaid,
  entryFeePlayers,
  EntryFeeRow,
  entryFeeRowsOfAll,
  entryFeeRowsOfPlayer,
  PaidBoxes,
  paidBoxKey,
  paymentsByPlayer,
  setAllPaid,
} from './entry-fee-rows';

/** The entry-fee payments of entries' players per registration; nothing is written before "Save". */
@Component({
  selector: 'app-view-entry-fee-payments-dialog',
  imports: [
    ButtonComponent,
    CardComponent,
    CheckboxComponent,
    DialogActionsComponent,
    DialogComponent,
    DialogContentComponent,
    DialogHeaderComponent,
    FormsModule,
    StateTagComponent,
    TabComponent,
    TabsComponent,
    TranslatePipe,
  ],
  templateUrl: './entry-fee-payments-dialog.component.html',
  styleUrl: './entry-fee-payments-dialog.component.css',
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class EntryFeePaymentsDialogComponent {
  private readonly entryIds = inject<EntryId[]>(DIALOG_DATA);
  protected readonly dialogRef = inject<DialogRef<void>>(DialogRef);
  private readonly reader = inject(TournamentProvider).reader;
  private readonly managerAccess = inject(TournamentManagerAccess);
  private readonly names = inject(EntryNameService);

  protected readonly players = entryFeePlayers(this.reader, this.entryIds);
  /** 0 is "all" while there are several players. */
  protected readonly tab = signal(0);
  private readonly boxes: PaidBoxes = new Map();
  // Bumped on every tick, so the header box follows.
  private readonly ticks = signal(0);

  protected readonly rows = computed<EntryFeeRow[]>(() => {
    const tab = this.tab();
    const rows =
      this.players.length > 1 && tab === 0
        ? entryFeeRowsOfAll(this.reader, this.players)
        : entryFeeRowsOfPlayer(this.reader, this.players[this.players.length > 1 ? tab - 1 : 0]);
    addPaidBoxes(this.boxes, rows, this.reader);
    return rows;
  });
  protected readonly headerTicked = computed(() => {
    this.ticks();
    return allPaid(this.boxes, this.rows());
  });

  protected playerName(playerId: EntryId): string {
    return this.names.getEntryNameString(playerId);
  }

  protected paid(playerId: EntryId, row: EntryFeeRow): boolean {
    this.ticks();
    return this.boxes.get(paidBoxKey(playerId, row.discipline._id))?.paid ?? false;
  }

  protected setPaid(playerId: EntryId, row: EntryFeeRow, paid: boolean): void {
    const box = this.boxes.get(paidBoxKey(playerId, row.discipline._id));
    if (box) box.paid = paid;
    this.ticks.update((tick) => tick + 1);
  }

  protected toggleAll(): void {
    setAllPaid(this.boxes, this.rows(), !this.headerTicked());
    this.ticks.update((tick) => tick + 1);
  }

  protected async save(): Promise<void> {
    for (const [playerId, payments] of paymentsByPlayer(this.boxes)) {
      await this.managerAccess.manager.markDisciplinesAsPaid(playerId, payments);
    }
    this.dialogRef.close();
  }
}

/** Opens the payments of the entries, 750 pixels wide. */
export function openEntryFeePaymentsDialog(dialog: Dialog, entryIds: EntryId[]): DialogRef<void> {
  return dialog.open<void, EntryId[]>(EntryFeePaymentsDialogComponent, { data: entryIds, width: '750px', maxWidth: '100vw' });
}
