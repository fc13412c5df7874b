import type { PlayerItem } from '../../data/players/player-item';
import { PlayerEntryMapper } from '../../data/players/player-entry-mapper';
import {
  type BucketAssignment,
  type Discipline,
  type Entry,
  type EntryAssignment,
  entryKey,
  modeConfig,
  NO_PARTNER_ID,
  type PreRegistration,
  type TournamentReader,
} from '../../engine';
import { isBeforeStart } from './entry-flow-config';

/** One discipline of the entry being edited (a slot). */
export interface DisciplineAssignmentDraft {
  /** The existing check-in assignment or pre-registration this slot stands for. */
  assignmentId?: string;
  entryId?: string;
  discipline: Discipline;
  /** Empty: the entry is not (or no longer) in this discipline. */
  players: PlayerItem[];
  disabled: boolean;
  /** A member place holds the no-partner placeholder. */
  incomplete: boolean;
  /** Unset: the buckets stay as they are. */
  bucketAssignments?: BucketAssignment[];
}

export interface EntrySlots {
  open: DisciplineAssignmentDraft[];
  checkedIn: DisciplineAssignmentDraft[];
}

export interface SlotSources {
  assignmentsForPlayer(playerId: string): EntryAssignment[];
  openRegistrationsForPlayer(playerId: string): PreRegistration[];
  /** A discipline without an open slot still gets one, while none has been collected so far. */
  readonly keepsOneOpenSlot: boolean;
}

export const hasNoPartner = (players: readonly PlayerItem[]): boolean => players.some((player) => player.type === 'pre-registration-no-partner');

function firstPerId<T extends { _id: string }>(records: T[]): T[] {
  const seen = new Set<string>();
  return records.filter((record) => !seen.has(record._id) && seen.add(record._id));
}

function memberOf(reader: TournamentReader, id: string, allowNoPartner: boolean): PlayerItem {
  if (id === NO_PARTNER_ID && allowNoPartner) return PlayerEntryMapper.fromNoPartner();
  const entry = reader.entryOrNullById(id);
  if (!entry || !['player', 'player_name', 'team_name'].includes(entry.type)) throw new Error('Entry is not a player');
  return PlayerEntryMapper.fromEntry(entry)!;
}

const bucketsOf = (record: EntryAssignment | PreRegistration): BucketAssignment[] | undefined => record.entryMeta?.bucketAssignments;

/** The slots of the selected players, discipline by discipline in the tournament's order. */
export function buildSlots(
  reader: TournamentReader,
  disciplines: readonly Discipline[],
  sources: SlotSources,
  selected: readonly PlayerItem[],
): EntrySlots {
  const assignments = firstPerId(selected.flatMap((player) => sources.assignmentsForPlayer(player._id)));
  const registrations = firstPerId(selected.flatMap((player) => sources.openRegistrationsForPlayer(player._id)));
  const slots: EntrySlots = { open: [], checkedIn: [] };
  for (const discipline of disciplines) {
    const stages = reader.stagesByDiscipline(discipline._id);
    const latest = stages.at(-1);
    const started = !isBeforeStart(stages[0]);
    const closed = !isBeforeStart(latest) && !modeConfig(latest!.tournamentMode).supportsLateCheckIn;
    const inDiscipline = assignments.filter((assignment) => assignment.disciplineId === discipline._id);
    const registered = registrations.filter((registration) => registration.disciplineId === discipline._id);
    if (inDiscipline.length === 0 && registered.length === 0) {
      if (!closed) slots.open.push({ discipline, players: [], disabled: false, incomplete: false });
      else if (sources.keepsOneOpenSlot && slots.open.length === 0) slots.open.push({ discipline, players: [], disabled: true, incomplete: false });
    }
    for (const assignment of inDiscipline) {
      const buckets = bucketsOf(assignment);
      slots.checkedIn.push({
        assignmentId: assignment._id,
        entryId: assignment.entryId,
        discipline,
        players: assignment.playerIds.map((id) => memberOf(reader, id, false)),
        disabled: started,
        incomplete: false,
        ...(buckets === undefined ? {} : { bucketAssignments: buckets }),
      });
    }
    for (const registration of registered) {
      const players = registration.playerIds.map((id) => memberOf(reader, id, true));
      const buckets = bucketsOf(registration);
      slots.open.push({
        assignmentId: registration._id,
        entryId: registration.entryId,
        discipline,
        players,
        disabled: false,
        incomplete: hasNoPartner(players),
        ...(buckets === undefined ? {} : { bucketAssignments: buckets }),
      });
    }
    if (sources.keepsOneOpenSlot && registered.length === 0 && inDiscipline.length > 0 && slots.open.length === 0) {
      slots.open.push({ discipline, players: [], disabled: closed, incomplete: false });
    }
  }
  return slots;
}

/** The entries a slot's players make in its discipline, members first, and the id of the one that is checked in. */
export function slotEntries(players: readonly PlayerItem[], discipline: Discipline): { entries: Entry[]; entryId: string } {
  const kind = discipline.entryType === 'team_name' ? 'team_name' : undefined;
  const members = players.map((player) => PlayerEntryMapper.toEntry(player, player.type === 'pre-registration-no-partner' ? undefined : kind));
  if (members.length === 1) return { entries: members, entryId: members[0]._id };
  const ids = members.map((member) => member._id);
  const team: Entry = { _id: entryKey(ids), type: 'team', players: ids };
  return { entries: [...members, team], entryId: team._id };
}
