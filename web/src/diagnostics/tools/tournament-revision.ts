import type { Signal } from '@angular/core';
import { toSignal } from '@angular/core/rxjs-interop';
import { scan } from 'rxjs';

import type { TournamentService } from '../../data/tournament/tournament.service';

/** Counts the open tournament's transactions, so that views read it again after each; in an injection context. */
export function tournamentRevision(tournaments: TournamentService): Signal<number> {
  return toSignal(tournaments.streams.transactionStream().pipe(scan((count) => count + 1, 0)), { initialValue: 0 });
}
