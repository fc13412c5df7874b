import { ChangeDetectionStrategy, Component, computed, inject, input, output } from '@angular/core';
import { toObservable, toSignal } from '@angular/core/rxjs-interop';
import { combineLatest, of, switchMap } from 'rxjs';

import type { Match, MatchId, RoundId } from '../../engine';
import { interleave } from '../../engine/helpers/interleave';
import { IconButtonComponent } from '../../ui-kit/buttons/icon-button.component';
import { RoundNameComponent } from '../../ui-kit/tournament/round-name.component';
import { TournamentProvider } from '../../ui-kit/tournament/tournament-provider';
import { MatchRowComponent } from './match-row.component';

/** One entry of the round list: the first round's name, the delete button on the last round, every match. */
@Component({
  selector: 'app-round-list-item',
  imports: [IconButtonComponent, MatchRowComponent, RoundNameComponent],
  template: `
    <header>
      @if (round(); as round) {
        <qor-round-name class="name" [round]="round" />
      }
      @if (isLast() && removeLastRoundAllowed()) {
        <qor-icon-button class="delete" icon="delete" size="small" (click)="removeLastRound.emit()" />
      }
    </header>
    @for (match of matches(); track match._id; let last = $last) {
      <app-match-row [match]="match" [lastRow]="last" />
    }
  `,
  styles: `
    :host {
      display: block;
      margin-bottom: 16px;
    }
    header {
      display: flex;
      align-items: center;
      justify-content: space-between;
      height: 40px;
      font-weight: 600;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class RoundListItemComponent {
  readonly roundIds = input.required<readonly RoundId[]>();
  readonly isLast = input(false);
  readonly removeLastRoundAllowed = input(false);
  readonly removeLastRound = output<void>();

  private readonly streams = inject(TournamentProvider).streams;
  private readonly roundIds$ = toObservable(this.roundIds);
  protected readonly round = toSignal(this.roundIds$.pipe(switchMap((ids) => this.streams.roundById(ids[0]))));
  // The first match of every round, then the second of every round, skipped matches left out.
  private readonly matchIds = toSignal(
    this.roundIds$.pipe(
      switchMap((ids) => (ids.length ? combineLatest(ids.map((id) => this.streams.matchIdsByRound(id, false))) : of([]))),
    ),
    { initialValue: [] as MatchId[][] },
  );
  protected readonly matches = toSignal(
    toObservable(computed(() => interleave(this.matchIds()))).pipe(switchMap((ids) => this.streams.matchesByIds(ids))),
    { initialValue: [] as Match[] },
  );
}
