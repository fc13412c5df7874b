import type { TournamentReader } from '../../../engine/tournament-reader';
import type { CourtsData } from './courts-form';

/** The stored venue of a tournament, with the groups of each running discipline's latest stage. */
export function readCourtsData(reader: TournamentReader, tournamentId: string): CourtsData {
  const disciplines = reader.runningDisciplinesByTournament(tournamentId, { excludeFinished: true }).map((discipline) => {
    const stage = reader.latestStageOrNullByDiscipline(discipline._id);
    const groups = stage ? reader.groupsByStage(stage._id) : [];
    return {
      _id: discipline._id,
      shortName: discipline.shortName,
      groups: groups.map((group) => ({ _id: group._id, order: group.order })),
    };
  });
  return {
    tournamentId,
    courts: reader.courtsByTournament(tournamentId),
    assignments: reader.courtAssignmentsByTournament(tournamentId),
    disciplines,
    multiDiscipline: reader.tournamentById(tournamentId).options.multiDisciplineTournament === true,
  };
}
