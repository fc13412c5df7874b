import { Dialog } from '@angular/cdk/dialog';
import { inject, Injectable } from '@angular/core';
import { firstValueFrom } from 'rxjs';

import { TournamentService } from '../../data/tournament/tournament.service';
import { type DisciplineId, SeedingService, type Stage, type StageId } from '../../engine';
import { modeCategory } from '../../engine/helpers/mode-config';
import { openConfirmationDialog } from '../../ui-kit/dialogs/confirmation-dialog.component';
import type { ConfirmationDialogData } from '../../ui-kit/dialogs/confirmation-dialog-data';
import { ToastService } from '../../ui-kit/toasts/toast.service';
import { withFailureToast } from './failure-toast';
import { deletedKinds } from './stage-rules';

/** The stage page's operations on the open tournament; a failure shows its error and changes nothing more. */
@Injectable()
export class StageActions {
  private readonly tournaments = inject(TournamentService);
  private readonly dialog = inject(Dialog);
  private readonly toasts = inject(ToastService);

  openStage(disciplineId: DisciplineId, stage: Pick<Stage, '_id'>): Promise<void> {
    return withFailureToast(this.toasts, () => this.tournaments.navigate.toDisciplineMain(disciplineId, stage._id));
  }

  finishDiscipline(disciplineId: DisciplineId): Promise<void> {
    return withFailureToast(this.toasts, () => this.tournaments.finishDiscipline(disciplineId));
  }

  resumeDiscipline(disciplineId: DisciplineId): Promise<void> {
    return withFailureToast(this.toasts, () => this.tournaments.resumeDiscipline(disciplineId));
  }

  /** An elimination after poules waits until every poule is played. */
  async createElimination(disciplineId: DisciplineId, stage: Stage): Promise<void> {
    if (modeCategory(stage.tournamentMode) === 'poules' && !new SeedingService(this.tournaments.persistence).poulesFinished(stage._id)) {
      await this.confirm({
        headline: 'TOURNAMENT-DIALOG_HEADLINE-POULES_NOT_FINISHED',
        message: 'TOURNAMENT-DIALOG_MESSAGE-POULES_NOT_FINISHED',
        mainButtonLabel: 'COMMON-BTN-OK',
        hideCancelButton: true,
      });
      return;
    }
    await withFailureToast(this.toasts, () => this.tournaments.navigate.toCreateElimination(disciplineId, stage._id));
  }

  createPoules(disciplineId: DisciplineId, stageId: StageId): Promise<void> {
    return withFailureToast(this.toasts, () => this.tournaments.navigate.toCreatePoules(disciplineId, stageId));
  }

  start(choice: 'start-stage' | 'start-all', stageId: StageId): Promise<void> {
    return withFailureToast(this.toasts, () =>
      choice === 'start-all' ? this.tournaments.startAllStages() : this.tournaments.startStages([stageId]),
    );
  }

  /** Deletes the preview after asking, and goes back to the check-in. */
  async backToEntryInput(disciplineId: DisciplineId): Promise<void> {
    const confirmed = await this.confirm({
      headline: 'TOURNAMENT-DIALOG_HEADLINE-CONFIRM_BACK_TO_ENTRY_INPUT',
      message: 'TOURNAMENT-DIALOG_MESSAGE-CONFIRM_BACK_TO_ENTRY_INPUT',
      mainButtonLabel: 'TOURNAMENT-DIALOG_BTN-CONFIRM_BACK_TO_ENTRY_INPUT',
    });
    if (!confirmed) return;
    await withFailureToast(this.toasts, async () => {
      await this.tournaments.manager.resetDisciplineToCheckIn(disciplineId);
      await this.tournaments.navigate.toCheckIn();
    });
  }

  /** Plays a stage again after asking: every later stage of the discipline is deleted. */
  async forceStage(disciplineId: DisciplineId, stage: Stage | null): Promise<void> {
    if (!stage) return;
    const stages = this.tournaments.reader.stagesByDiscipline(disciplineId);
    const index = stages.findIndex((each) => each._id === stage._id);
    if (index < 0 || index === stages.length - 1) return;
    const deleted = deletedKinds(stages.slice(index + 1), modeCategory);
    const resume = modeCategory(stage.tournamentMode);
    const confirmed = await this.confirm({
      headline: 'TOURNAMENT-DIALOG_HEADLINE-CONFIRM_FORCE_STAGE',
      headlineParams: { deleted },
      message: 'TOURNAMENT-DIALOG_MESSAGE-CONFIRM_FORCE_STAGE',
      messageParams: { deleted, resume },
      mainButtonLabel:
        resume === 'poules' ? 'TOURNAMENT-DIALOG_BTN-CONFIRM_FORCE_STAGE_POULES' : 'TOURNAMENT-DIALOG_BTN-CONFIRM_FORCE_STAGE_QUALIFYING',
    });
    if (!confirmed) return;
    await withFailureToast(this.toasts, async () => {
      await this.tournaments.manager.forceStage(stage._id, true);
      await this.tournaments.navigate.toDisciplineMain(disciplineId, stage._id);
    });
  }

  private async confirm(data: ConfirmationDialogData): Promise<boolean> {
    return (await firstValueFrom(openConfirmationDialog(this.dialog, data).closed)) === true;
  }
}
