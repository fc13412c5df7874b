import type { Discipline } from '../engine';
import type { TournamentReader } from '../engine/tournament-reader';

/** The discipline and stage a tournament opens on; empty texts for the tournament view without them. */
export interface CurrentView {
  disciplineId: string;
  stageId: string;
}

/** The running discipline the tournament opens on, chosen among them by `choose`, with its latest stage that is not
 * cancelled; no running discipline gives the tournament view without discipline and stage.
 */
export function currentView(
  reader: TournamentReader,
  tournamentId: string,
  choose: (running: readonly Discipline[]) => string | undefined,
): CurrentView {
  const disciplineId = choose(reader.runningDisciplinesByTournament(tournamentId));
  if (!disciplineId) return { disciplineId: '', stageId: '' };
  const stage = reader.latestStageOrNullByDiscipline(disciplineId, false);
  return { disciplineId, stageId: stage?._id ?? '' };
}
