import { Dialog } from '@angular/cdk/dialog';
import { ChangeDetectionStrategy, Component, inject, input } from '@angular/core';
import { toObservable, toSignal } from '@angular/core/rxjs-interop';
import { catchError, combineLatest, map, of, switchMap } from 'rxjs';

import type { GroupId, Match, MatchId } from '../../engine';
import { LoggerFactory } from '../../engine/logging/logger-factory';
import { groupRounds } from '../../ui-kit/elimination-tree/group-rounds';
import { PouleBracketComponent } from '../../ui-kit/elimination-tree/poule-bracket.component';
import { POULE_BRACKET_OPTIONS } from '../../ui-kit/elimination-tree/poule-bracket-layout';
import { TournamentProvider } from '../../ui-kit/tournament/tournament-provider';
import { openResultEntry } from '../matches/result-entry/points-input-dialog.component';
import { groupBoxHeight, groupOptions, groupQuickEntry } from '../../ui-kit/elimination-tree/group-tree-options';

/** The bracket of one poule, once it has rounds; a clicked match enters its result. */
@Component({
  selector: 'app-poule-view',
  imports: [PouleBracketComponent],
  template: `
    @if (bracket(); as bracket) {
      @if (bracket.rounds.length > 0) {
        <qor-poule-bracket
          [matches]="bracket.rounds"
          [options]="bracket.options"
          [quickEntry]="bracket.quickEntry"
          (matchClicked)="enterResult($event)"
        />
      }
    }
  `,
  styles: ':host { display: block; padding: 16px 24px; }',
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class PouleViewComponent {
  readonly groupId = input.required<GroupId>();

  private readonly provider = inject(TournamentProvider);
  private readonly dialog = inject(Dialog);
  private readonly log = LoggerFactory.get('PouleView');

  protected readonly bracket = toSignal(
    toObservable(this.groupId).pipe(
      switchMap((groupId) =>
        this.provider.streams.groupById(groupId).pipe(
          switchMap((group) =>
            combineLatest([this.provider.streams.stageById(group.stageId), groupRounds(this.provider, groupId)]).pipe(
              map(([stage, rounds]) => {
                const options = groupOptions(stage, group);
                return {
                  rounds: rounds as readonly (readonly Match[])[],
                  options: { ...POULE_BRACKET_OPTIONS, boxHeight: groupBoxHeight(options) },
                  quickEntry: groupQuickEntry(options, false),
                };
              }),
            ),
          ),
          // Without its matches a poule shows nothing rather than half a bracket.
          catchError((error: unknown) => {
            this.log.error('Error reading the matches of poule', groupId, error);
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
