import { Dialog } from '@angular/cdk/dialog';
import { ChangeDetectionStrategy, Component, computed, inject } from '@angular/core';
import { takeUntilDestroyed, toSignal } from '@angular/core/rxjs-interop';
import { FormControl, ReactiveFormsModule } from '@angular/forms';

import { TournamentService } from '../../data/tournament/tournament.service';
import { matchConfigurations } from '../../engine/helpers/result-entry';
import { LoggerFactory } from '../../engine/logging/logger-factory';
import type { StageState } from '../../engine/records/states';
import { ButtonComponent } from '../../ui-kit/buttons/button.component';
import { FormAreaComponent } from '../../ui-kit/forms/form-area.component';
import { type SelectOption, SelectComponent } from '../../ui-kit/forms/select.component';
import { TextFieldComponent } from '../../ui-kit/forms/text-field.component';
import { confirmFirst } from './confirm-first';
import { entryLabel } from './entry-label';
import { randomResult } from './random-result';
import { tournamentRevision } from './tournament-revision';

const STAGE_STATES: readonly StageState[] = ['planned', 'group-creation', 'ready', 'running', 'finished', 'cancelled'];

/** Direct changes of the open tournament, each through the tournament manager's own operations. */
@Component({
  selector: 'app-debug-actions',
  imports: [ButtonComponent, FormAreaComponent, ReactiveFormsModule, SelectComponent, TextFieldComponent],
  templateUrl: './debug-actions.component.html',
  styles: `
    :host {
      display: flex;
      flex-direction: column;
      gap: 16px;
      width: 600px;
      max-width: 100%;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class DebugActionsComponent {
  private readonly tournaments = inject(TournamentService);
  private readonly dialog = inject(Dialog);
  private readonly log = LoggerFactory.get('DebugActionsComponent');
  private readonly revision = tournamentRevision(this.tournaments);
  private readonly reader = this.tournaments.reader;
  private readonly tournamentId = this.tournaments.tournamentId;

  protected readonly stateOptions: SelectOption<StageState>[] = STAGE_STATES.map((state) => ({
    value: state,
    label: state,
  }));
  protected readonly moveEntry = new FormControl<string | null>(null);
  protected readonly moveDiscipline = new FormControl<string | null>(null);
  protected readonly deleteStageId = new FormControl<string | null>(null);
  protected readonly updateStageId = new FormControl<string | null>(null);
  protected readonly stageName = new FormControl<string | null>('');
  protected readonly stageState = new FormControl<StageState | null>(null);

  private readonly stages = computed(() => {
    this.revision();
    return [...this.reader.stagesByTournament(this.tournamentId)].sort((first, second) => first.order - second.order);
  });
  protected readonly stageOptions = computed<SelectOption<string>[]>(() =>
    this.stages().map((stage) => ({ value: stage._id, label: stage.name })),
  );
  private readonly latestStage = computed(() => this.stages().at(-1));
  protected readonly canMoveEntries = computed(() => (this.latestStage()?.disciplineIds.length ?? 0) > 1);
  protected readonly entryOptions = computed<SelectOption<string>[]>(() => {
    this.revision();
    return this.reader
      .entriesByTournament(this.tournamentId)
      .map((entry) => ({ value: entry._id, label: entryLabel(entry, entry._id) }));
  });
  protected readonly disciplineOptions = computed<SelectOption<string>[]>(() => {
    this.revision();
    return this.reader
      .disciplinesByTournament(this.tournamentId)
      .map((discipline) => ({ value: discipline._id, label: discipline.name }));
  });
  private readonly chosenEntry = toSignal(this.moveEntry.valueChanges, { initialValue: null });
  protected readonly currentDiscipline = computed(() => {
    const entryId = this.chosenEntry();
    const stage = this.latestStage();
    if (!entryId || !stage) return undefined;
    const disciplineId = this.currentDisciplineId(entryId, stage._id);
    return this.disciplineOptions().find((option) => option.value === disciplineId)?.label;
  });

  constructor() {
    this.updateStageId.valueChanges.pipe(takeUntilDestroyed()).subscribe((stageId) => {
      const stage = this.stages().find((candidate) => candidate._id === stageId);
      this.stageName.setValue(stage?.name ?? '');
      this.stageState.setValue(stage?.state ?? null);
    });
  }

  protected async move(): Promise<void> {
    const entryId = this.moveEntry.value;
    const disciplineId = this.moveDiscipline.value;
    const stage = this.latestStage();
    if (!entryId || !disciplineId || !stage) return;
    if (this.currentDisciplineId(entryId, stage._id) !== disciplineId) {
      await this.logged('Could not move entry', this.tournaments.manager.moveEntryToDiscipline(entryId, disciplineId));
    }
    this.moveEntry.reset();
    this.moveDiscipline.reset();
  }

  protected async playAll(): Promise<void> {
    for (const active of this.reader.activeMatchesByTournament(this.tournamentId)) {
      const stage = this.reader.stageById(active.stageId);
      const group = this.reader.groupById(active.groupId);
      const encounters = randomResult(matchConfigurations({ ...stage.options, ...group.options }));
      // Confirmed by the organiser, as a result typed in the result dialog would be.
      const saving = this.tournaments.manager.saveMatchResult(active.matchId, encounters, true);
      await this.logged('Could not save a random result', saving);
    }
  }

  protected async deleteStage(): Promise<void> {
    const stageId = this.deleteStageId.value;
    if (!stageId || !(await this.confirmed('Delete Stage', `The stage ${this.stageLabel(stageId)} is deleted.`))) return;
    await this.logged('Could not delete stage', this.tournaments.manager.deleteStage(stageId));
    this.deleteStageId.reset();
  }

  protected async updateStage(): Promise<void> {
    const stageId = this.updateStageId.value;
    if (!stageId || !(await this.confirmed('Update Stage', `The stage ${this.stageLabel(stageId)} is changed.`))) return;
    const changes = { name: this.stageName.value ?? '', state: this.stageState.value ?? 'planned' };
    await this.logged('Could not update stage', this.tournaments.manager.updateStage(stageId, changes));
  }

  private currentDisciplineId(entryId: string, stageId: string): string | undefined {
    try {
      return this.reader.assignmentByEntryAndStageId(entryId, stageId).disciplineId;
    } catch {
      return undefined;
    }
  }

  private confirmed(headline: string, message: string): Promise<boolean> {
    return confirmFirst(this.dialog, headline, message);
  }

  private stageLabel(stageId: string): string {
    return this.stageOptions().find((option) => option.value === stageId)?.label ?? stageId;
  }

  private async logged(what: string, work: Promise<unknown>): Promise<void> {
    try {
      await work;
    } catch (error: unknown) {
      this.log.error(what, error);
    }
  }
}
