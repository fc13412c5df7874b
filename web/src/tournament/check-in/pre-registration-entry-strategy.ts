import type { BucketAssignment, Discipline, EntryMeta, PreRegistration } from '../../engine';
import { slotEntries } from './discipline-assignment-draft';
import { type EntryFlowStrategy, type EntryFlowTournament, type PersistContext, playersOfSlots, reportNames } from './entry-flow-strategy';

function sameBuckets(a: readonly BucketAssignment[] = [], b: readonly BucketAssignment[] = []): boolean {
  return a.length === b.length && a.every((bucket, at) => bucket.categoryId === b[at].categoryId && bucket.bucketId === b[at].bucketId);
}

/** Pre-registers entries; a registration may leave partner places open. */
export class PreRegistrationEntryStrategy implements EntryFlowStrategy {
  readonly mode = 'pre-registration';
  readonly allowsNoPartner = true;
  readonly keepsOneOpenSlot = true;
  readonly preRegistrationEntries$ = undefined;

  constructor(private readonly tournament: EntryFlowTournament) {}

  tournamentNamedPlayers = () => this.tournament.reader.preRegisteredPlayerByTournament(this.tournament.tournamentId);

  partnerSearchBlacklist(sdc: boolean, discipline: Discipline | undefined): string[] {
    const { reader, tournamentId } = this.tournament;
    if (sdc) return reader.preRegisteredPlayerIdsByTournament(tournamentId);
    return discipline ? reader.preRegisteredPlayersByDiscipline(discipline._id) : [];
  }

  assignmentsForPlayer = (playerId: string) => this.tournament.reader.assignmentsByPlayerId(this.tournament.tournamentId, playerId);
  openRegistrationsForPlayer = (playerId: string) => this.tournament.reader.preRegistrationsByPlayerId(this.tournament.tournamentId, playerId);
  registrationsForDuplicateCheck = (playerId: string) => this.openRegistrationsForPlayer(playerId);
  existingRegistrationPlayers = (open: Parameters<typeof playersOfSlots>[0], _checkedIn: unknown, discipline?: Discipline) =>
    playersOfSlots(open, discipline);
  completedPreRegistrationEntryIds = () => [];
  completePreRegistration = () => Promise.resolve();

  // New registrations come before removals, as in the check-in: a refused one leaves the old in place.
  async persistAssignments(context: PersistContext): Promise<void> {
    const { manager } = this.tournament;
    const first = context.selectedPlayers[0]._id;
    for (const slot of context.open) {
      if (slot.players.length === 0) continue;
      const { entries, entryId } = slotEntries(slot.players, slot.discipline);
      const existing = slot.assignmentId ? this.tournament.reader.preRegistrationById(slot.assignmentId) : null;
      reportNames(context, slot.players);
      if (existing?.entryId === entryId) {
        if (slot.bucketAssignments && !sameBuckets(existing.entryMeta?.bucketAssignments, slot.bucketAssignments)) {
          await manager.updatePreRegistrationBuckets(entryId, slot.discipline._id, slot.bucketAssignments);
        }
        continue;
      }
      const meta: EntryMeta | null = slot.bucketAssignments ? { bucketAssignments: slot.bucketAssignments } : null;
      if (existing) await manager.replacePreRegistration(existing.entryId, entries, slot.discipline._id, meta);
      else await manager.addPreRegistration(entries, slot.discipline._id, meta);
    }
    const emptied = [...context.checkedIn.filter((slot) => slot.assignmentId), ...context.open].filter((slot) => slot.players.length === 0);
    for (const slot of emptied) if (this.hasRegistration(first, slot.discipline)) await manager.removePreRegistration(first, slot.discipline._id);
  }

  private hasRegistration(playerId: string, discipline: Discipline): boolean {
    return this.openRegistrationsForPlayer(playerId).some((registration: PreRegistration) => registration.disciplineId === discipline._id);
  }
}
