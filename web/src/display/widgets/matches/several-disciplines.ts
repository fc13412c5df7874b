import { computed, Signal } from '@angular/core';

import type { Discipline, TournamentId } from '../../../engine';
import type { Logger } from '../../../engine/logging/logger';
import { followQuery } from '../../../ui-kit/tournament/follow-query';
import type { TournamentProvider } from '../../../ui-kit/tournament/tournament-provider';

/** Whether the tournament has more than one discipline: only then do rows name the discipline. Call in a field. */
export function followSeveralDisciplines(
  provider: TournamentProvider,
  tournamentId: () => TournamentId,
  log: Logger,
): Signal<boolean> {
  const disciplines = followQuery<TournamentId, Discipline[]>(
    () => tournamentId() || undefined,
    (id) => provider.streams.disciplines(id),
    [],
    log,
  );
  return computed(() => disciplines().length > 1);
}
