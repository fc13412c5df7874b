import { ChangeDetectionStrategy, Component, inject, input } from '@angular/core';
import { toObservable, toSignal } from '@angular/core/rxjs-interop';
import { switchMap } from 'rxjs';

import { TournamentService } from '../../../data/tournament/tournament.service';
import type { TournamentId } from '../../../engine/records/ids';
import { activeMatchSizeOf } from './active-match-size';
import { NextMatchesRowComponent } from './next-matches-row.component';

/** The tournament's matches still to play, in the order they come. */
@Component({
  selector: 'app-next-matches-list',
  imports: [NextMatchesRowComponent],
  template: `
    @for (match of matches(); track match._id) {
      <app-next-matches-row [match]="match" />
    }
  `,
  styles: ':host { display: block; }',
  changeDetection: ChangeDetectionStrategy.OnPush,
  host: { '[class]': '"matches-list size-" + size()' },
})
export class NextMatchesListComponent {
  readonly tournamentId = input.required<TournamentId>();

  private readonly streams = inject(TournamentService).streams;
  private readonly id$ = toObservable(this.tournamentId);
  protected readonly matches = toSignal(this.id$.pipe(switchMap((id) => this.streams.nextMatchesByTournament(id))), { initialValue: [] });
  protected readonly size = toSignal(
    this.id$.pipe(switchMap((id) => activeMatchSizeOf(this.streams, id))),
    { initialValue: 'normal' as const },
  );
}
