import { Dialog, DIALOG_DATA, DialogRef } from '@angular/cdk/dialog';
import { ChangeDetectionStrategy, Component, inject } from '@angular/core';
import { TranslatePipe } from '@ngx-translate/core';

import type { CourtId, MatchId, TournamentId } from '../../../engine/records/ids';
import { DialogContentComponent } from '../../../ui-kit/dialogs/dialog-content.component';
import { DialogHeaderComponent } from '../../../ui-kit/dialogs/dialog-header.component';
import { DialogComponent } from '../../../ui-kit/dialogs/dialog.component';
import { TournamentProvider } from '../../../ui-kit/tournament/tournament-provider';
import { PassiveMatchRowComponent } from './passive-match-row.component';

export interface ChangeMatchData {
  readonly tournamentId: TournamentId;
  readonly courtId: CourtId;
  /** The match on the court now, left out of the choice. */
  readonly matchId: MatchId | null;
}

/** The court's next matches to choose from; closes with the chosen match's id. */
@Component({
  selector: 'app-change-match-modal',
  imports: [DialogComponent, DialogContentComponent, DialogHeaderComponent, PassiveMatchRowComponent, TranslatePipe],
  template: `
    <qor-dialog>
      <qor-dialog-header [title]="'TOURNAMENT-DIALOG_HEADLINE-CHANGE_MATCH' | translate: { tableName }" (close)="dialogRef.close()" />
      <qor-dialog-content>
        @for (id of matchIds; track id) {
          <app-passive-match-row [matchId]="id" [showTime]="false" [nonInteractive]="true" (click)="dialogRef.close(id)" />
        }
      </qor-dialog-content>
    </qor-dialog>
  `,
  styles: 'app-passive-match-row { cursor: pointer; } app-passive-match-row:hover { background: var(--foreground-fg-muted-light); }',
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class ChangeMatchModalComponent {
  private readonly data = inject<ChangeMatchData>(DIALOG_DATA);
  protected readonly dialogRef = inject<DialogRef<MatchId>>(DialogRef);
  private readonly reader = inject(TournamentProvider).reader;

  private readonly court = this.reader.courtById(this.data.courtId);
  protected readonly tableName = this.court?.name || String(this.court?.number ?? '');
  protected readonly matchIds = this.reader
    .nextMatchesByCourt(this.data.tournamentId, this.data.courtId, { includeBlocked: true })
    .map((match) => match._id)
    .filter((id) => id !== this.data.matchId);
}

export function openChangeMatchModal(dialog: Dialog, data: ChangeMatchData): DialogRef<MatchId> {
  return dialog.open<MatchId, ChangeMatchData>(ChangeMatchModalComponent, { data, width: '900px', maxWidth: '100vw' });
}
