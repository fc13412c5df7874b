import { ChangeDetectionStrategy, Component, inject, input } from '@angular/core';
import { toObservable, toSignal } from '@angular/core/rxjs-interop';
import { switchMap } from 'rxjs';

import { TournamentService } from '../../../data/tournament/tournament.service';
import type { TournamentId } from '../../../engine/records/ids';
import { ActiveMatchRowComponent } from './active-match-row.component';
import { activeMatchSizeOf } from './active-match-size';

/** One row per court of the tournament, deactivated courts included. */
@Component({
  selector: 'app-active-match-list',
  imports: [ActiveMatchRowComponent],
  template: `
    @for (courtId of courtIds(); track courtId; let first = $first, last = $last) {
      <app-active-match-row [tournamentId]="tournamentId()" [courtId]="courtId" [first]="first" [last]="last" [size]="size()" />
    }
  `,
  styles: ':host { display: block; }',
  changeDetection: ChangeDetectionStrategy.OnPush,
  host: { '[class]': '"size-" + size()' },
})
export class ActiveMatchListComponent {
  readonly tournamentId = input.required<TournamentId>();

  private readonly tournaments = inject(TournamentService);
  private readonly id$ = toObservable(this.tournamentId);
  protected readonly courtIds = toSignal(this.id$.pipe(switchMap((id) => this.tournaments.streams.courtIdsByTournament(id, true))), {
    initialValue: [],
  });
  protected readonly size = toSignal(
    this.id$.pipe(switchMap((id) => activeMatchSizeOf(this.tournaments.streams, id))),
    { initialValue: 'normal' as const },
  );
}
