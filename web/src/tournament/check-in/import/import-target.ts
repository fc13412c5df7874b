import type { Discipline, TournamentReader } from '../../../engine';
import type { ImportTarget } from './review-rows';

/** Where the import goes: the check-in list of a discipline, or its pre-registration. */
export type ImportTargetView = 'check-in' | 'pre-registration';

const DEFAULT_TEAM_SIZE = 2;

export const teamSizeOf = (reader: TournamentReader, discipline: Discipline): number =>
  reader.stagesByDiscipline(discipline._id)[0]?.options.numPlayersPerTeam ?? DEFAULT_TEAM_SIZE;

/** The discipline with its team size and the ids registered there (entries and their members). */
export function importTarget(reader: TournamentReader, discipline: Discipline, view: ImportTargetView): ImportTarget {
  const existingIds = new Set<string>();
  if (view === 'pre-registration') {
    for (const registration of reader.preRegistrationsByDiscipline(discipline._id)) {
      existingIds.add(registration.entryId);
      for (const id of registration.playerIds) existingIds.add(id);
    }
  } else {
    for (const entry of reader.entriesByDiscipline(discipline._id)) {
      existingIds.add(entry._id);
      for (const id of entry.players ?? []) if (id !== null) existingIds.add(id);
    }
  }
  return { discipline, teamSize: teamSizeOf(reader, discipline), existingIds };
}
