import { Dialog } from '@angular/cdk/dialog';
import { ChangeDetectionStrategy, Component, inject } from '@angular/core';
import { firstValueFrom } from 'rxjs';

import { ConflictResulutionDialogComponent } from '../data/conflict-resolution/conflict-resulution-dialog.component';
import { TournamentService } from '../data/tournament/tournament.service';
import { IconButtonComponent } from '../ui-kit/buttons/icon-button.component';

/**
 * A developer's way to the open tournament's transaction graph without a fork: the dialog keeps the path clicked,
 * so the tournament is loaded again from the store once it closes.
 */
@Component({
  selector: 'app-conflict-dialog-button',
  imports: [IconButtonComponent],
  template: '<qor-icon-button class="conflict-dialog" icon="auto_transmission" size="medium" (click)="open()" />',
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class ConflictDialogButtonComponent {
  private readonly dialog = inject(Dialog);
  private readonly tournaments = inject(TournamentService);

  protected async open(): Promise<void> {
    const ref = this.dialog.open(ConflictResulutionDialogComponent, {
      data: { tournamentId: this.tournaments.tournamentId },
      disableClose: true,
    });
    await firstValueFrom(ref.closed, { defaultValue: undefined });
    await this.tournaments.reloadTournament();
  }
}
