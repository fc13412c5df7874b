import { ChangeDetectionStrategy, Component, inject } from '@angular/core';

import { TournamentService } from '../data/tournament/tournament.service';
import { SnackBarComponent } from '../ui-kit/snack-bar/snack-bar.component';

/** The notice on a finished tournament's pages, with the way back into playing it. */
@Component({
  selector: 'app-snackbar-tournament-finished',
  imports: [SnackBarComponent],
  template: `<qor-snack-bar
    icon="visibility"
    headline="TOURNAMENT-SNACKBAR_HEADLINE-TOURNAMENT_FINISHED"
    primaryAction="TOURNAMENT-SNACKBAR_BTN-RESUME_TOURNAMENT"
    (primaryActionClick)="resume()"
  />`,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class SnackbarTournamentFinishedComponent {
  private readonly tournaments = inject(TournamentService);

  protected resume(): Promise<void> {
    return this.tournaments.manager.resumeTournament();
  }
}
