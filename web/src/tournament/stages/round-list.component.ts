import { ChangeDetectionStrategy, Component, computed, inject, input } from '@angular/core';
import { toObservable, toSignal } from '@angular/core/rxjs-interop';
import { map, of, switchMap } from 'rxjs';

import type { GroupId, RoundId, StageId } from '../../engine';
import { modeConfig } from '../../engine/helpers/mode-config';
import { ToastService } from '../../ui-kit/toasts/toast.service';
import { TournamentProvider } from '../../ui-kit/tournament/tournament-provider';
import { TournamentManagerAccess } from '../tournament-manager-access';
import { withFailureToast } from './failure-toast';
import { RoundListItemComponent } from './round-list-item.component';
import { ownEntries, roundListView } from './stage-rules';

/**
 * The rounds of a stage, rounds of equal place across its groups as one entry, or the rounds of one group, each its
 * own entry; followed from the store, so a new round, a deleted one or one drawn on another device shows at once.
 */
@Component({
  selector: 'app-round-list',
  imports: [RoundListItemComponent],
  template: `
    @for (entry of entries(); track entry[0]; let index = $index) {
      <app-round-list-item
        [roundIds]="entry"
        [isLast]="index === lastIndex()"
        [removeLastRoundAllowed]="removeAllowed()"
        (removeLastRound)="removeLastRound()"
      />
    }
  `,
  styles: `
    :host {
      display: block;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class RoundListComponent {
  readonly stageId = input.required<StageId>();
  readonly groupId = input<GroupId | null>(null);

  private readonly provider = inject(TournamentProvider);
  private readonly managerAccess = inject(TournamentManagerAccess);
  private readonly toasts = inject(ToastService);
  private readonly stage = toSignal(toObservable(this.stageId).pipe(switchMap((id) => this.provider.streams.stageById(id))));
  private readonly group = toSignal(
    toObservable(this.groupId).pipe(switchMap((id) => (id ? this.provider.streams.groupById(id) : of(null)))),
  );
  private readonly roundIds = toSignal<RoundId[][], RoundId[][]>(
    toObservable(computed(() => ({ stageId: this.stageId(), groupId: this.groupId() }))).pipe(
      switchMap(({ stageId, groupId }) =>
        groupId
          ? this.provider.streams.roundIdsByGroup(groupId).pipe(map(ownEntries))
          : this.provider.streams.roundIdsByStage(stageId),
      ),
    ),
    { initialValue: [] },
  );
  private readonly view = computed(() => roundListView(this.stage(), this.group(), this.roundIds(), modeConfig));
  protected readonly entries = computed(() => this.view().entries);
  protected readonly removeAllowed = computed(() => this.view().removeLastRoundAllowed);
  protected readonly lastIndex = computed(() => this.view().lastIndex);

  protected removeLastRound(): Promise<void> {
    return withFailureToast(this.toasts, () => this.managerAccess.manager.removeLastRound(this.stageId()));
  }
}
