import { inject } from '@angular/core';
import { toSignal } from '@angular/core/rxjs-interop';
import { map } from 'rxjs';

import { TournamentService } from '../../../../data/tournament/tournament.service';
import { DateFormatService } from '../../../../ui-kit/dates/date-format.service';
import { durationTree, type DurationKind } from './duration-tree';

/** The statistics of the open tournament as a duration tree, and the tournament's own average for the headline. */
export function durationWidgetState(kind: DurationKind) {
  const dates = inject(DateFormatService);
  const statistics$ = inject(TournamentService).statistics.statistics();
  return {
    tree: toSignal(statistics$.pipe(map((statistics) => durationTree(statistics, kind))), { initialValue: [] }),
    average: toSignal(
      statistics$.pipe(
        map((statistics) => dates.formatDuration(kind === 'match' ? statistics.averageMatchDuration : statistics.averageRoundDuration)),
      ),
      { initialValue: '' },
    ),
  };
}
