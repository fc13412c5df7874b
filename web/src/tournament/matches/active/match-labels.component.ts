import { ChangeDetectionStrategy, Component, inject, input } from '@angular/core';
import { toObservable, toSignal } from '@angular/core/rxjs-interop';
import { combineLatest, map, switchMap } from 'rxjs';

import type { Match } from '../../../engine/records/match';
import { GroupNameComponent } from '../../../ui-kit/presentation/group-name.component';
import { RoundNameComponent } from '../../../ui-kit/tournament/round-name.component';
import { TournamentProvider } from '../../../ui-kit/tournament/tournament-provider';

/** A match's discipline label (its short name in a tournament of several disciplines, then its group) and its round. */
@Component({
  selector: 'app-match-labels',
  imports: [GroupNameComponent, RoundNameComponent],
  template: `
    <span class="discipline">
      @if (labels(); as labels) {
        {{ labels.shortName }}<qor-group-name [group]="labels.group" />
      }
    </span>
    <span class="round">
      @if (round(); as round) {
        <qor-round-name [round]="round" [short]="true" />
      }
    </span>
  `,
  styles: ':host { display: contents; } span { overflow: hidden; white-space: nowrap; text-overflow: ellipsis; }',
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class MatchLabelsComponent {
  readonly match = input.required<Match>();

  private readonly streams = inject(TournamentProvider).streams;
  private readonly match$ = toObservable(this.match);

  protected readonly labels = toSignal(
    this.match$.pipe(
      switchMap((match) =>
        combineLatest([
          this.streams.disciplines(match.tournamentId),
          this.streams.disciplineNameByStage(match.stageId),
          this.streams.groupById(match.groupId),
        ]),
      ),
      map(([disciplines, names, group]) => ({ shortName: disciplines.length > 1 ? `[${names.shortName}] ` : '', group })),
    ),
    { initialValue: null },
  );
  protected readonly round = toSignal(this.match$.pipe(switchMap((match) => this.streams.roundById(match.roundId))), {
    initialValue: null,
  });
}
