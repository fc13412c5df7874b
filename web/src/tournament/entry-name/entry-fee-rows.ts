import type { Discipline, DisciplineId, Entry, EntryId, PaymentFlag, TournamentReader } from '../../engine';
import { NO_PARTNER_ID } from '../../engine/records/entries';

export type EntryFeeRowState = 'check-in' | 'pre-registration';

/** One registration of the entry-fee table: its discipline, its state and its players, the player in question first. */
export interface EntryFeeRow {
  /** Unique in the table: the assignment's or pre-registration's id. */
  key: string;
  discipline: Discipline;
  state: EntryFeeRowState;
  playerIds: EntryId[];
}

const named = (entry: Entry | null): entry is Entry =>
  entry !== null && (entry.type === 'player' || entry.type === 'player_name');

/** The players of the given entries: a team's members, else the entry; ids that are gone are left out. */
export function entryFeePlayers(reader: TournamentReader, entryIds: readonly EntryId[]): Entry[] {
  const players = entryIds.flatMap((id) => {
    const entry = reader.entryOrNullById(id);
    if (!entry) return [];
    if (entry.type !== 'team') return [entry];
    return (entry.players ?? []).map((member) => (member === null ? null : reader.entryOrNullById(member)));
  });
  return players.filter((player): player is Entry => player !== null && player._id !== NO_PARTNER_ID);
}

const withoutNoPartner = (ids: readonly EntryId[]) => ids.filter((id) => id !== NO_PARTNER_ID);

/** The rows of one player: per discipline its check-in, then its open pre-registration. */
export function entryFeeRowsOfPlayer(reader: TournamentReader, player: Entry): EntryFeeRow[] {
  if (!named(player)) throw new Error('Entry is not a player');
  const tournamentId = reader.tournamentId();
  const assignments = reader.disciplineAssignmentsByPlayerId(tournamentId, player._id);
  const preRegistrations = reader.openPreRegistrationsByPlayerId(tournamentId, player._id);
  const others = (ids: readonly EntryId[]) => withoutNoPartner(ids).filter((id) => id !== player._id);
  return reader.disciplinesByTournament(tournamentId).flatMap((discipline) => {
    const rows: EntryFeeRow[] = [];
    const assignment = assignments.find((candidate) => candidate.disciplineId === discipline._id);
    if (assignment) {
      rows.push({ key: assignment._id, discipline, state: 'check-in', playerIds: [player._id, ...others(assignment.playerIds)] });
    }
    const preRegistration = preRegistrations.find((candidate) => candidate.disciplineId === discipline._id);
    if (preRegistration) {
      rows.push({
        key: preRegistration._id,
        discipline,
        state: 'pre-registration',
        playerIds: [player._id, ...others(preRegistration.playerIds)],
      });
    }
    return rows;
  });
}

/** The rows of all players: per discipline every check-in of any of them, then every open pre-registration, once. */
export function entryFeeRowsOfAll(reader: TournamentReader, players: readonly Entry[]): EntryFeeRow[] {
  const tournamentId = reader.tournamentId();
  const assignments = players.flatMap((player) => reader.disciplineAssignmentsByPlayerId(tournamentId, player._id));
  const preRegistrations = players.flatMap((player) => reader.openPreRegistrationsByPlayerId(tournamentId, player._id));
  return reader.disciplinesByTournament(tournamentId).flatMap((discipline) => {
    const seen = new Set<string>();
    const once = <T extends { _id: string; disciplineId: DisciplineId }>(records: T[]) =>
      records.filter((record) => record.disciplineId === discipline._id && !seen.has(record._id) && seen.add(record._id));
    return [
      ...once(assignments).map((record): EntryFeeRow => ({
        key: record._id,
        discipline,
        state: 'check-in',
        playerIds: withoutNoPartner(record.playerIds),
      })),
      ...once(preRegistrations).map((record): EntryFeeRow => ({
        key: record._id,
        discipline,
        state: 'pre-registration',
        playerIds: withoutNoPartner(record.playerIds),
      })),
    ];
  });
}

/** The paid boxes, keyed by player and discipline. */
export type PaidBoxes = Map<string, { playerId: EntryId; disciplineId: DisciplineId; paid: boolean }>;

export const paidBoxKey = (playerId: EntryId, disciplineId: DisciplineId) => `${playerId}\n${disciplineId}`;

/** Adds the boxes of rows not seen before, ticked as the stored payments say. */
export function addPaidBoxes(boxes: PaidBoxes, rows: readonly EntryFeeRow[], reader: TournamentReader): void {
  for (const row of rows) {
    for (const playerId of row.playerIds) {
      const key = paidBoxKey(playerId, row.discipline._id);
      if (boxes.has(key)) continue;
      const paid = reader.entryFeePaymentByPlayerAndDiscipline(playerId, row.discipline._id)?.paid ?? false;
      boxes.set(key, { playerId, disciplineId: row.discipline._id, paid });
    }
  }
}

/** The header box: ticked when every box of the rows is (unticked without rows). */
export function allPaid(boxes: PaidBoxes, rows: readonly EntryFeeRow[]): boolean {
  const keys = rows.flatMap((row) => row.playerIds.map((playerId) => paidBoxKey(playerId, row.discipline._id)));
  return keys.length > 0 && keys.every((key) => boxes.get(key)?.paid === true);
}

/** Every box of the rows set to the same value. */
export function setAllPaid(boxes: PaidBoxes, rows: readonly EntryFeeRow[], paid: boolean): void {
  for (const row of rows) {
    for (const playerId of row.playerIds) {
      const box = boxes.get(paidBoxKey(playerId, row.discipline._id));
      if (box) box.paid = paid;
    }
  }
}

/** The boxes per player, as `markDisciplinesAsPaid` takes them. */
export function paymentsByPlayer(boxes: PaidBoxes): Map<EntryId, PaymentFlag[]> {
  const byPlayer = new Map<EntryId, PaymentFlag[]>();
  for (const { playerId, disciplineId, paid } of boxes.values()) {
    byPlayer.set(playerId, [...(byPlayer.get(playerId) ?? []), { disciplineId, paid }]);
  }
  return byPlayer;
}
