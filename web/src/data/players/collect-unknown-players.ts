import type { Discipline, Stage } from '../../engine/records/competition';
import type { Entry } from '../../engine/records/entries';
import type { TournamentReader } from '../../engine/tournament-reader';
import type { UnknownPlayer, UnknownPlayersRecord } from './unknown-players-record';

const LOCAL = 'local';
const NO_RESULT = -1;

/** A typed name, or a federation player who is in none of the user's own players' entries. */
function isUnknown(entry: Entry): boolean {
  if (entry.type === 'player_name') return true;
  const references = entry.reference ?? [];
  return entry.type === 'player' && references.length > 0 && references.every((ref) => ref.database !== LOCAL);
}

/** The group and the result of the entry in the stage; none without a place there. */
function placeIn(reader: TournamentReader, entry: Entry, stage: Stage | null, discipline: Discipline) {
  const assignment = stage
    ? reader
        .assignmentsByPlayerId(stage.tournamentId, entry._id)
        .find((each) => each.stageId === stage._id && each.disciplineId === discipline._id)
    : undefined;
  if (assignment?.groupId === undefined) return { lastStageName: '', lastStageResult: NO_RESULT };
  const row = reader
    .standingsEntryInStage(assignment.entryId, assignment.stageId)
    .find((each) => each.groupId === assignment.groupId);
  return {
    lastStageName: reader.groupOrNullById(assignment.groupId)?.name ?? '',
    // The bracket place where the stage has one, else the rank: for typed names and federation players alike.
    lastStageResult: row?.result ?? NO_RESULT,
  };
}

function unknownPlayer(entry: Entry, discipline: Discipline, place: ReturnType<typeof placeIn>): UnknownPlayer {
  const played = { disciplineName: discipline.name, disciplineShortName: discipline.shortName, ...place };
  if (entry.type === 'player_name') return { _id: entry._id, name: entry.name ?? '', ...played };
  return {
    _id: entry._id,
    firstName: entry.firstName ?? '',
    lastName: entry.lastName ?? '',
    source: entry.reference![0]!.database,
    ...played,
  };
}

/**
 * The players of the ended tournament who are in no database of the user, or only in a federation's, with where
 * each ended in every discipline: the latest stage that was not cancelled.
 */
export function collectUnknownPlayers(reader: TournamentReader, recordId: string): UnknownPlayersRecord {
  const tournamentId = reader.tournamentId();
  const tournament = reader.tournamentById(tournamentId);
  const players = reader.disciplinesByTournament(tournamentId).flatMap((discipline) => {
    const stage = reader.latestStageOrNullByDiscipline(discipline._id, false);
    return reader
      .playersByDiscipline(discipline._id, true)
      .filter(isUnknown)
      .map((entry) => unknownPlayer(entry, discipline, placeIn(reader, entry, stage, discipline)));
  });
  return {
    _id: recordId,
    tournamentId,
    tournamentName: tournament.name,
    tournamentDate: tournament.startTime || '',
    players,
  };
}
