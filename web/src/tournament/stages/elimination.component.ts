import { Dialog } from '@angular/cdk/dialog';
import { ChangeDetectionStrategy, Component, inject, input } from '@angular/core';
import { toObservable, toSignal } from '@angular/core/rxjs-interop';
import { catchError, combineLatest, map, of, switchMap } from 'rxjs';

import type { DisciplineId, GroupId, Match, MatchId } from '../../engine';
import { LoggerFactory } from '../../engine/logging/logger-factory';
import { EliminationTreeComponent } from '../../ui-kit/elimination-tree/elimination-tree.component';
import { groupRounds } from '../../ui-kit/elimination-tree/group-rounds';
import { TournamentProvider } from '../../ui-kit/tournament/tournament-provider';
import { openResultEntry } from '../matches/result-entry/points-input-dialog.component';
import { groupOptions, groupQuickEntry, groupTreeOptions } from '../../ui-kit/elimination-tree/group-tree-options';

/** The elimination tree of one group; a clicked match enters its result. */
@Component({
  selector: 'app-elimination',
  imports: [EliminationTreeComponent],
  template: `
    @if (tree(); as tree) {
      <qor-elimination-tree
        [matches]="tree.rounds"
        [options]="tree.options"
        [quickEntry]="tree.quickEntry"
        (matchClicked)="enterResult($event)"
      />
    }
  `,
  styles: ':host { display: block; overflow: auto; }',
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class EliminationComponent {
  readonly disciplineId = input.required<DisciplineId>();
  readonly groupId = input.required<GroupId>();

  private readonly provider = inject(TournamentProvider);
  private readonly dialog = inject(Dialog);
  private readonly log = LoggerFactory.get('Elimination');

  protected readonly tree = toSignal(
    toObservable(this.groupId).pipe(
      switchMap((groupId) =>
        this.provider.streams.groupById(groupId).pipe(
          switchMap((group) =>
            combineLatest([this.provider.streams.stageById(group.stageId), groupRounds(this.provider, groupId)]).pipe(
              map(([stage, rounds]) => ({
                rounds: rounds as readonly (readonly Match[])[],
                options: groupTreeOptions(stage, group),
                quickEntry: groupQuickEntry(groupOptions(stage, group), true),
              })),
            ),
          ),
          catchError((error: unknown) => {
            this.log.error('Error reading the tree of group', groupId, error);
            return of(null);
          }),
        ),
      ),
    ),
    { initialValue: null },
  );

  protected enterResult(matchId: MatchId): void {
    openResultEntry(this.dialog, matchId);
  }
}
