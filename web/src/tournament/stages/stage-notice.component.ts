import { ChangeDetectionStrategy, Component, computed, inject, input } from '@angular/core';

import type { DisciplineId, Stage } from '../../engine';
import { modeCategory } from '../../engine/helpers/mode-config';
import type { DropdownButtonItem } from '../../ui-kit/buttons/dropdown-button.component';
import { SnackBarComponent } from '../../ui-kit/snack-bar/snack-bar.component';
import { TournamentProvider } from '../../ui-kit/tournament/tournament-provider';
import { SnackbarTournamentFinishedComponent } from '../snackbar-tournament-finished.component';
import { SnackbarDisciplineFinishedComponent } from './snackbar-discipline-finished.component';
import { StageActions } from './stage-actions';
import type { StageNotice } from './stage-page-rules';

type StartChoice = 'start-stage' | 'start-all';

/** The notice at the bottom of the stage page: finished, a preview to start, or an earlier stage only to read. */
@Component({
  selector: 'app-stage-notice',
  imports: [SnackBarComponent, SnackbarDisciplineFinishedComponent, SnackbarTournamentFinishedComponent],
  template: `
    @switch (notice().kind) {
      @case ('tournament-finished') {
        <app-snackbar-tournament-finished />
      }
      @case ('discipline-finished') {
        <app-snackbar-discipline-finished [disciplineId]="disciplineId()" />
      }
      @case ('discipline-preview') {
        <qor-snack-bar
          icon="visibility"
          headline="TOURNAMENT-SNACKBAR_HEADLINE-DISCIPLINE_PREVIEW"
          [primaryActions]="startChoices()"
          (primaryActionClick)="start($event)"
        />
      }
      @case ('tournament-preview') {
        <qor-snack-bar
          icon="visibility"
          headline="TOURNAMENT-SNACKBAR_HEADLINE-TOURNAMENT_PREVIEW"
          primaryAction="TOURNAMENT-SNACKBAR_BTN-START_TOURNAMENT"
          secondaryAction="TOURNAMENT-SNACKBAR_BTN-CANCEL"
          (primaryActionClick)="start('start-stage')"
          (secondaryActionClick)="actions.backToEntryInput(disciplineId())"
        />
      }
      @case ('elimination-preview') {
        <qor-snack-bar
          icon="visibility"
          headline="TOURNAMENT-SNACKBAR_HEADLINE-ELIMINATION_PREVIEW"
          primaryAction="TOURNAMENT-SNACKBAR_BTN-START_ELIMINATION"
          secondaryAction="TOURNAMENT-SNACKBAR_BTN-CANCEL_ELIMINATION"
          (primaryActionClick)="start('start-stage')"
          (secondaryActionClick)="actions.forceStage(disciplineId(), previousStage())"
        />
      }
      @case ('read-only') {
        <qor-snack-bar
          icon="visibility"
          headline="TOURNAMENT-SNACKBAR_HEADLINE-READ_ONLY"
          [primaryAction]="returnLabel()"
          [secondaryAction]="resumeLabel()"
          (primaryActionClick)="openLastStage()"
          (secondaryActionClick)="actions.forceStage(disciplineId(), stage())"
        />
      }
    }
  `,
  styles: ':host { display: block; }',
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class StageNoticeComponent {
  readonly notice = input.required<StageNotice>();
  readonly disciplineId = input.required<DisciplineId>();
  readonly stage = input.required<Stage>();
  readonly disciplineName = input('');

  protected readonly actions = inject(StageActions);
  private readonly reader = inject(TournamentProvider).reader;

  protected readonly startChoices = computed<DropdownButtonItem<StartChoice>[]>(() => [
    { label: 'TOURNAMENT-SNACKBAR_BTN-START_DISCIPLINE', params: { name: this.disciplineName() }, value: 'start-stage' },
    { label: 'TOURNAMENT-SNACKBAR_BTN-START_ALL_DISCIPLINES', value: 'start-all' },
  ]);
  protected readonly returnLabel = computed(() => {
    const notice = this.notice();
    return notice.kind === 'read-only' && notice.lastKind === 'poules'
      ? 'TOURNAMENT-SNACKBAR_BTN-START_TO_POULES'
      : 'TOURNAMENT-SNACKBAR_BTN-START_TO_ELIMINATION';
  });
  protected readonly resumeLabel = computed(() =>
    modeCategory(this.stage().tournamentMode) === 'poules'
      ? 'TOURNAMENT-SNACKBAR_BTN-RESUME_POULES'
      : 'TOURNAMENT-SNACKBAR_BTN-RESUME_QUALIFICATION',
  );

  protected previousStage(): Stage | null {
    return this.reader.previousStageOrNull(this.stage()._id);
  }

  protected start(choice: StartChoice | undefined): Promise<void> {
    return this.actions.start(choice ?? 'start-stage', this.stage()._id);
  }

  protected openLastStage(): Promise<void> {
    const stages = this.reader.stagesByDiscipline(this.disciplineId());
    return this.actions.openStage(this.disciplineId(), stages[stages.length - 1]);
  }
}
