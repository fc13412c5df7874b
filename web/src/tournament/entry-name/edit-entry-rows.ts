import type { DisciplineId, Entry, EntryId, EntryType, TournamentReader } from '../../engine';
import { entryKey } from '../../engine/helpers/entry-key';
import { NO_PARTNER_ID } from '../../engine/records/entries';
import { DELETED_NAME, PlayerEntryMapper } from '../../data/players/player-entry-mapper';
import type { PlayerItem } from '../../data/players/player-item';

/** The players the edit dialog starts with: a team's members (a gone member as a placeholder), else the entry. */
export function editRowsOf(entry: Entry, reader: TournamentReader): PlayerItem[] {
  if (entry.type !== 'team') return [PlayerEntryMapper.fromEntry(entry) ?? PlayerEntryMapper.fromNull()];
  return (entry.players ?? []).map((memberId) => {
    const member = memberId === null ? null : reader.entryOrNullById(memberId);
    return (member && PlayerEntryMapper.fromEntry(member)) || PlayerEntryMapper.fromNull();
  });
}

export interface EditCheckContext {
  disciplineIds: readonly DisciplineId[];
  /** The ids the dialog started with. */
  initialIds: ReadonlySet<EntryId>;
  /** Every player of the disciplines, deactivated ones included. */
  playersInDisciplines: ReadonlySet<EntryId>;
}

const isDeleted = (row: PlayerItem) => row.firstName === DELETED_NAME && row.lastName === DELETED_NAME;

function isBlank(row: PlayerItem): boolean {
  if (row.type === 'pre-registration-no-partner') return false;
  // A gone member's placeholder is no name: it must be replaced before the team is saved.
  return isDeleted(row) || `${row.firstName} ${row.lastName}`.trim() === '';
}

/** The error key of each row, or undefined; the first rule that fails wins. */
export function checkEditRows(rows: readonly PlayerItem[], context: EditCheckContext): (string | undefined)[] {
  return rows.map((row, position) => {
    if (context.disciplineIds.length === 0) return 'CHECK_IN-ERROR-NO_DISCIPLINE_SELECTED';
    if (isBlank(row)) return 'CHECK_IN-ERROR-EMPTY_NAME';
    if (rows.some((other, at) => at !== position && other._id === row._id)) return 'CHECK_IN-ERROR-SAME_PLAYER_AS_PARTNER';
    if (!context.initialIds.has(row._id) && context.playersInDisciplines.has(row._id)) {
      return 'CHECK_IN-ERROR-PLAYER_ALREADY_IN_DISCIPLINE';
    }
    return undefined;
  });
}

/** The players of the disciplines, for the check: checked in (deactivated too) and pre-registered. */
export function playersInDisciplines(reader: TournamentReader, disciplineIds: readonly DisciplineId[]): Set<EntryId> {
  const checkedIn = reader.playerIdsByDisciplines([...disciplineIds], true);
  const preRegistered = disciplineIds.flatMap((id) => reader.preRegisteredPlayersByDiscipline(id));
  return new Set([...checkedIn, ...preRegistered].filter((id) => id !== NO_PARTNER_ID));
}

/** A row as an entry of a discipline: named teams where the discipline takes them, else names and records. */
export function rowEntry(row: PlayerItem, entryType: EntryType): Entry {
  return entryType === 'team_name' && row.type !== 'pre-registration-no-partner'
    ? PlayerEntryMapper.toEntry(row, 'team_name')
    : PlayerEntryMapper.toEntry(row);
}

function teamOf(members: readonly Entry[]): Entry {
  const ids = members.map((member) => member._id);
  return { _id: entryKey(ids), type: 'team', players: ids };
}

/** One write of the save, in order. */
export type EditSaveStep =
  | { kind: 'replace-pre-registration'; entryId: EntryId; entries: Entry[]; disciplineId: DisciplineId }
  | { kind: 'replace-entry'; disciplineId: DisciplineId; oldEntryId: EntryId; newEntry: Entry };

export interface EditSaveInput {
  entryId: EntryId;
  disciplineIds: readonly DisciplineId[];
  preRegistration: boolean;
  initial: readonly PlayerItem[];
  rows: readonly PlayerItem[];
}

/**
 * The writes that save the rows. Every discipline must exist before the first write, so that a save never stops
 * half done.
 */
export function editSaveSteps(input: EditSaveInput, reader: TournamentReader): EditSaveStep[] {
  for (const id of input.disciplineIds) {
    if (!reader.disciplineOrNullById(id)) throw new Error(`Discipline (${id}) not found`);
  }
  return input.disciplineIds.flatMap((disciplineId): EditSaveStep[] => {
    const entryType = reader.entryTypeByDisciplineId(disciplineId);
    const entries = input.rows.map((row) => rowEntry(row, entryType));
    if (input.preRegistration) {
      const all = entries.length > 1 ? [...entries, teamOf(entries)] : entries;
      return [{ kind: 'replace-pre-registration', entryId: input.entryId, entries: all, disciplineId }];
    }
    if (entries.length === 1) {
      const previous = input.initial[0]._id;
      return previous === entries[0]._id ? [] : [{ kind: 'replace-entry', disciplineId, oldEntryId: previous, newEntry: entries[0] }];
    }
    const changed = entries.flatMap((entry, place): EditSaveStep[] => {
      const previous = input.initial[place]?._id;
      return previous === undefined || previous === entry._id
        ? []
        : [{ kind: 'replace-entry', disciplineId, oldEntryId: previous, newEntry: entry }];
    });
    if (changed.length === 0) return [];
    return [...changed, { kind: 'replace-entry', disciplineId, oldEntryId: input.entryId, newEntry: teamOf(entries) }];
  });
}
