import type { TournamentReader } from '../../../engine';
import type { SimpleEntry } from '../../../engine/records/reader-results';
import type { AutocompleteOption } from '../../../ui-kit/forms/autocomplete.component';
import { ALL_RECIPIENTS } from './message-form';

/** `<all>` first, then the entries by name in the reader's language. */
export function recipientOptions(entries: readonly SimpleEntry[], allLabel: string): AutocompleteOption[] {
  const byName = [...entries].sort((a, b) => a.name.localeCompare(b.name));
  return [{ value: ALL_RECIPIENTS, label: allLabel }, ...byName.map((entry) => ({ value: entry._id, label: entry.name }))];
}

/** Where a message to one entry goes: a team's members, else the entry itself, in the stage it last played in. */
export interface EntryAddress {
  entryIds: string[];
  stageId: string | undefined;
}

export function entryAddress(reader: TournamentReader, tournamentId: string, entryId: string): EntryAddress {
  const entry = reader.entryOrNullById(entryId);
  const entryIds =
    entry?.type === 'team' ? (entry.players ?? []).filter((id): id is string => Boolean(id)) : [entryId];
  const stageId =
    reader.assignmentsByPlayerId(tournamentId, entryId).at(-1)?.stageId ??
    reader.directAssignmentsByEntryId(tournamentId, entryId).at(-1)?.stageId;
  return { entryIds, stageId };
}

/** A message to all goes with the first running stage, or none. */
export function stageForAll(reader: TournamentReader, tournamentId: string): string {
  return reader.runningStagesByTournament(tournamentId)[0]?._id ?? '';
}
