import type { Entry, EntryAssignment, EntryId, TournamentReader, DisciplineId } from '../../engine';

/** One assignment the remove dialog offers: already deactivated ones ticked and fixed. */
export interface RemoveEntryRow {
  assignment: EntryAssignment;
  /** Fixed because the assignment is deactivated already. */
  disabled: boolean;
}

/** The entry's and its members' assignments, per discipline in order those of its latest stage only. */
export function removeEntryRows(reader: TournamentReader, entry: Entry): RemoveEntryRow[] {
  const members = entry.type === 'team' ? (entry.players ?? []).filter((id): id is EntryId => id !== null) : [];
  const assignments = reader.assignmentsByEntryIds(reader.tournamentId(), [entry._id, ...members]);
  const stageOrder = (assignment: EntryAssignment) => reader.stageOrNullById(assignment.stageId)?.order ?? -1;
  return reader.disciplinesByTournament(reader.tournamentId()).flatMap((discipline) => {
    const own = assignments.filter((assignment) => assignment.disciplineId === discipline._id);
    const latest = Math.max(...own.map(stageOrder));
    return own
      .filter((assignment) => stageOrder(assignment) === latest)
      .map((assignment) => ({ assignment, disabled: assignment.deactivated === true }));
  });
}

/** The ticked rows that are not fixed, per entry its disciplines: one `deactivateEntry` each. */
export function deactivations(rows: readonly RemoveEntryRow[], ticked: ReadonlySet<string>): Map<EntryId, DisciplineId[]> {
  const byEntry = new Map<EntryId, DisciplineId[]>();
  for (const { assignment, disabled } of rows) {
    if (disabled || !ticked.has(assignment._id)) continue;
    const disciplines = byEntry.get(assignment.entryId) ?? [];
    if (!disciplines.includes(assignment.disciplineId)) disciplines.push(assignment.disciplineId);
    byEntry.set(assignment.entryId, disciplines);
  }
  return byEntry;
}
