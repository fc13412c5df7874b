import { ChangeDetectionStrategy, Component, computed, DestroyRef, effect, inject, input, untracked } from '@angular/core';
import { takeUntilDestroyed, toObservable, toSignal } from '@angular/core/rxjs-interop';
import { FormControl, ReactiveFormsModule } from '@angular/forms';
import { switchMap } from 'rxjs';

import { TournamentService } from '../../../../data/tournament/tournament.service';
import { modeConfig } from '../../../../engine/helpers/mode-config';
import { LoggerFactory } from '../../../../engine/logging/logger-factory';
import type { Group } from '../../../../engine/records/competition';
import { NumberSelectComponent } from '../../../../ui-kit/forms/number-select.component';
import { GroupNameComponent } from '../../../../ui-kit/presentation/group-name.component';
import { ToastService } from '../../../../ui-kit/toasts/toast.service';
import { withFailureToast } from '../../../stages/failure-toast';
import { hasPlannedRounds } from './current-round';

/** A group's current round, and how many rounds it plays where that is planned. */
@Component({
  selector: 'app-current-round-widget-group-row',
  imports: [GroupNameComponent, NumberSelectComponent, ReactiveFormsModule],
  template: `
    <span class="name">{{ disciplineName() }}<qor-group-name [group]="group()" /></span>
    <span class="rounds">
      {{ current() }} /
      @if (planned()) {
        <qor-number-select class="planned-rounds" [formControl]="plannedRounds" [min]="minimum()" [max]="maximum()" />
      } @else {
        {{ last() }}
      }
    </span>
  `,
  styles: `
    :host { display: flex; align-items: center; justify-content: space-between; gap: 8px; padding: 4px 8px; font-size: 14px; }
    .rounds { display: flex; align-items: center; gap: 4px; white-space: nowrap; }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
  host: { '[attr.data-group]': 'group()._id' },
})
export class CurrentRoundWidgetGroupRowComponent {
  readonly group = input.required<Group>();
  /** The bracketed short names and a no-break space in a tournament of several disciplines, else empty. */
  readonly disciplineName = input('');

  private readonly tournaments = inject(TournamentService);
  private readonly toasts = inject(ToastService);
  private readonly log = LoggerFactory.get('CurrentRoundWidget');
  private readonly streams = this.tournaments.streams;
  private readonly groupId$ = toObservable(computed(() => this.group()._id));

  protected readonly current = toSignal(this.groupId$.pipe(switchMap((id) => this.streams.currentRoundNumByGroup(id))), { initialValue: 0 });
  protected readonly last = toSignal(this.groupId$.pipe(switchMap((id) => this.streams.lastRoundNumByGroup(id))), { initialValue: 0 });
  private readonly maxPlanned = toSignal(this.groupId$.pipe(switchMap((id) => this.streams.maxPlannedRoundsByGroup(id))), {
    initialValue: 20,
  });
  private readonly minPlanned = toSignal(this.groupId$.pipe(switchMap((id) => this.streams.minPlannedRoundsByGroup(id))), {
    initialValue: 1,
  });
  private readonly stage = toSignal(toObservable(computed(() => this.group().stageId)).pipe(switchMap((id) => this.streams.stageById(id))), {
    initialValue: null,
  });
  protected readonly maximum = computed(() => this.maxPlanned());
  protected readonly minimum = computed(() => Math.max(this.minPlanned(), this.current()));
  protected readonly planned = computed(() => {
    const stage = this.stage();
    if (!stage) return false;
    const group = this.group();
    const options = { ...stage.options, ...group.options };
    return hasPlannedRounds(options, modeConfig(group.tournamentMode ?? stage.tournamentMode));
  });
  protected readonly plannedRounds = new FormControl<number | null>(null);

  constructor() {
    effect(() => {
      const last = this.last();
      untracked(() => this.plannedRounds.setValue(last, { emitEvent: false }));
    });
    this.plannedRounds.valueChanges.pipe(takeUntilDestroyed(inject(DestroyRef))).subscribe((rounds) => {
      if (rounds !== null) void this.plan(rounds);
    });
  }

  private plan(rounds: number): Promise<void> {
    const stageId = this.group().stageId;
    return withFailureToast(this.toasts, () => this.tournaments.manager.updateOptionsForStage(stageId, { numRoundsPlanned: rounds }), {
      log: this.log,
      message: 'Failed to update options for stage',
    });
  }
}
