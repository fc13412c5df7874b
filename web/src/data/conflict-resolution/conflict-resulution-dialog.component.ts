import { DIALOG_DATA, DialogRef } from '@angular/cdk/dialog';
import { ChangeDetectionStrategy, Component, DestroyRef, inject, signal } from '@angular/core';
import { takeUntilDestroyed } from '@angular/core/rxjs-interop';
import { filter, startWith, switchMap } from 'rxjs';

import { LoggerFactory } from '../../engine/logging/logger-factory';
import type { TransactionChainError } from '../../engine/records/transaction';
import { ButtonComponent } from '../../ui-kit/buttons/button.component';
import { MarkdownComponent } from '../../ui-kit/content/markdown.component';
import { DialogActionsComponent } from '../../ui-kit/dialogs/dialog-actions.component';
import { DialogContentComponent } from '../../ui-kit/dialogs/dialog-content.component';
import { DialogHeaderComponent } from '../../ui-kit/dialogs/dialog-header.component';
import { DialogComponent } from '../../ui-kit/dialogs/dialog.component';
import { SyncState } from '../sync/sync-state';
import type { StoredTransaction } from '../tournament-store/stored-transaction';
import { TournamentDbService } from '../tournament-store/tournament-db.service';
import { EntryNameService } from '../../ui-kit/tournament/entry-name.service';
import type { ConflictResolutionResult } from './conflict-resolution-result';
import { OpenTournamentNames } from './open-tournament-names';
import { TransactionTimelineComponent } from './transaction-timeline.component';

/**
 * Shows every stored transaction of a forked tournament, deleted ones too, and
 * keeps the path the user picks: the rest is marked deleted, never removed.
 * Only its buttons close it.
 */
@Component({
  selector: 'app-conflict-resulution-dialog',
  imports: [
    ButtonComponent,
    DialogActionsComponent,
    DialogComponent,
    DialogContentComponent,
    DialogHeaderComponent,
    MarkdownComponent,
    TransactionTimelineComponent,
  ],
  template: `
    <qor-dialog>
      <qor-dialog-header title="SYNC-DIALOG_TITLE-CONFLICT_RESOLUTION" [closeButtonVisible]="false" />
      <qor-dialog-content>
        <qor-markdown text="SYNC-DIALOG_MESSAGE-CONFLICT_RESOLUTION" />
        @if (transactions().length > 0) {
          <app-transaction-timeline
            [transactions]="transactions()"
            [selectedTransactionIds]="selectedIds()"
            (branchSelected)="selectedIds.set($event)"
          />
        }
      </qor-dialog-content>
      <qor-dialog-actions>
        <qor-button
          class="cancel"
          appearance="tertiary"
          color="tertiary"
          label="COMMON-BTN-CANCEL"
          (click)="cancel()"
        />
        <qor-button
          class="resolve"
          appearance="primary"
          label="SYNC-BTN-CONFLICT_RESOLUTION_RESOLVE"
          [disabled]="selectedIds().length === 0"
          (click)="resolve()"
        />
      </qor-dialog-actions>
    </qor-dialog>
  `,
  styles: `
    qor-dialog {
      width: min(960px, 92vw);
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
  // The change details name entries of the tournament open in the window, if any.
  providers: [EntryNameService, OpenTournamentNames],
})
export class ConflictResulutionDialogComponent {
  /** The loader gives the chain error; the developer tools open it on a sound chain, with the tournament alone. */
  private readonly error = inject<Pick<TransactionChainError, 'tournamentId'>>(DIALOG_DATA);
  private readonly dialogRef = inject<DialogRef<ConflictResolutionResult>>(DialogRef);
  private readonly store = inject(TournamentDbService);
  private readonly syncState = inject(SyncState);
  private readonly log = LoggerFactory.get('ConflictResulutionDialog');
  private readonly tournamentId = this.error.tournamentId;

  protected readonly transactions = signal<StoredTransaction[]>([]);
  protected readonly selectedIds = signal<string[]>([]);

  constructor() {
    this.store.transactionsUpdated$
      .pipe(
        filter((id) => id === this.tournamentId),
        startWith(this.tournamentId),
        switchMap(() => this.store.getTransactions(this.tournamentId, { includeDeleted: true })),
        takeUntilDestroyed(inject(DestroyRef)),
      )
      .subscribe((transactions) => this.transactions.set(transactions));
  }

  protected cancel(): void {
    this.dialogRef.close({ action: 'cancel' });
  }

  protected async resolve(): Promise<void> {
    const selected = new Set(this.selectedIds());
    const all = await this.store.getTransactions(this.tournamentId, { includeDeleted: true });
    const keep = all.filter((transaction) => selected.has(transaction.internalId));
    if (keep.length === 0) {
      this.log.warn('Prevented resolving conflicts with no transactions to keep');
      return;
    }
    const drop = all.filter((transaction) => !selected.has(transaction.internalId));
    await this.store.resolveConflicts(this.tournamentId, keep, drop);
    this.syncState.requestFullTournamentSync(this.tournamentId);
    this.dialogRef.close({ action: 'resolved', transactions: keep });
  }
}
