import { ChangeDetectionStrategy, Component, inject, input } from '@angular/core';

import { TournamentService } from '../../data/tournament/tournament.service';
import type { DisciplineId } from '../../engine';
import { SnackBarComponent } from '../../ui-kit/snack-bar/snack-bar.component';
import { ToastService } from '../../ui-kit/toasts/toast.service';
import { withFailureToast } from './failure-toast';

/** The notice on a finished discipline's pages, with the way back into playing it. */
@Component({
  selector: 'app-snackbar-discipline-finished',
  imports: [SnackBarComponent],
  template: `<qor-snack-bar
    icon="visibility"
    headline="TOURNAMENT-SNACKBAR_HEADLINE-DISCIPLINE_FINISHED"
    primaryAction="TOURNAMENT-SNACKBAR_BTN-RESUME_DISCIPLINE"
    (primaryActionClick)="resume()"
  />`,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class SnackbarDisciplineFinishedComponent {
  readonly disciplineId = input.required<DisciplineId>();

  private readonly tournaments = inject(TournamentService);
  private readonly toasts = inject(ToastService);

  protected resume(): Promise<void> {
    return withFailureToast(this.toasts, () => this.tournaments.resumeDiscipline(this.disciplineId()));
  }
}
