import type { PlayerItem } from '../../data/players/player-item';
import type { Discipline, Entry } from '../../engine';
import { hasNoPartner, slotEntries } from './discipline-assignment-draft';
import { type EntryFlowStrategy, type EntryFlowTournament, type PersistContext, playersOfSlots, reportNames } from './entry-flow-strategy';

export const TEAM_INCOMPLETE = 'CHECK_IN-ERROR-TEAM_INCOMPLETE';

/** Checks entries in; pre-registered entries are completed on the way. */
export class CheckInEntryStrategy implements EntryFlowStrategy {
  readonly mode = 'check-in';
  readonly allowsNoPartner = false;
  readonly keepsOneOpenSlot = false;
  readonly preRegistrationEntries$;

  constructor(
    private readonly tournament: EntryFlowTournament,
    /** After a persist that added or kept the entry, with the selected players still in the tournament. */
    private readonly afterCheckIn: (players: PlayerItem[]) => void = () => undefined,
  ) {
    this.preRegistrationEntries$ = tournament.streams.preRegistrationEntriesByTournament(tournament.tournamentId);
  }

  tournamentNamedPlayers = () => this.tournament.reader.playersByTournament(this.tournament.tournamentId);

  partnerSearchBlacklist(sdc: boolean, discipline: Discipline | undefined): string[] {
    const { reader, tournamentId } = this.tournament;
    if (sdc) return reader.playerIdsByTournament(tournamentId);
    return discipline ? reader.playerIdsByDiscipline(discipline._id, true) : [];
  }

  assignmentsForPlayer = (playerId: string) => this.tournament.reader.assignmentsByPlayerId(this.tournament.tournamentId, playerId);
  openRegistrationsForPlayer = (playerId: string) =>
    this.tournament.reader.openPreRegistrationsByPlayerId(this.tournament.tournamentId, playerId);
  registrationsForDuplicateCheck = (playerId: string) => this.assignmentsForPlayer(playerId);
  existingRegistrationPlayers = (_open: unknown, checkedIn: Parameters<typeof playersOfSlots>[0], discipline?: Discipline) =>
    playersOfSlots(checkedIn, discipline);
  completedPreRegistrationEntryIds = () => this.tournament.reader.entryIdsWithCompletedPreRegistrations(this.tournament.tournamentId);

  async completePreRegistration(discipline: Discipline, entry: Entry): Promise<void> {
    const { reader, manager } = this.tournament;
    const members = entry.type === 'team' ? reader.entriesByIds((entry.players ?? []).filter((id): id is string => !!id)) : [];
    await manager.addEntriesToDiscipline([...members, entry], discipline._id);
    const buckets = reader.preRegistrationsByDisciplineAndEntryId(discipline._id, entry._id)[0]?.entryMeta?.bucketAssignments;
    if (buckets?.length) await manager.updateEntryBuckets(entry._id, discipline._id, buckets);
  }

  // Additions come before removals: a refused addition must not cost the entry its place (or its mark and pause).
  async persistAssignments(context: PersistContext): Promise<void> {
    const { manager } = this.tournament;
    let refused = false;
    let added = false;
    for (const slot of context.open) {
      if (slot.players.length === 0 || hasNoPartner(slot.players)) continue;
      const total = context.requiredPlayersForTeam(slot.discipline);
      if (slot.players.length < total) {
        context.raiseError(TEAM_INCOMPLETE, { total });
        refused = true;
        continue;
      }
      const { entries, entryId } = slotEntries(slot.players, slot.discipline);
      reportNames(context, slot.players);
      await manager.addEntriesToDiscipline(entries, slot.discipline._id);
      if (slot.bucketAssignments) await manager.updateEntryBuckets(entryId, slot.discipline._id, slot.bucketAssignments);
      added = true;
    }
    let kept = false;
    for (const slot of context.checkedIn) {
      if (slot.players.length > 0) {
        kept = true;
        if (slot.bucketAssignments && slot.entryId) await manager.updateEntryBuckets(slot.entryId, slot.discipline._id, slot.bucketAssignments);
      } else if (slot.assignmentId && !refused) {
        await manager.removeEntryFromDiscipline(context.selectedPlayers[0]._id, slot.discipline._id);
      }
    }
    if (added || kept) this.runAfterCheckIn(context.selectedPlayers);
  }

  private runAfterCheckIn(players: PlayerItem[]): void {
    const reader = this.tournament.reader;
    const present = players.filter((player) => reader.entryOrNullById(player._id) !== null);
    if (present.length > 0) this.afterCheckIn(present);
  }
}
