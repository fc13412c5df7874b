import type { Observable } from 'rxjs';

import type { PlayerItem } from '../../data/players/player-item';
import type { Discipline, Entry, EntryAssignment, PreRegistration, TournamentManager, TournamentReader, TournamentStreams } from '../../engine';
import type { DisciplineAssignmentDraft, SlotSources } from './discipline-assignment-draft';

/** What the flow reads and writes of the open tournament. */
export interface EntryFlowTournament {
  readonly reader: TournamentReader;
  readonly streams: TournamentStreams;
  readonly manager: TournamentManager;
  readonly tournamentId: string;
}

export type EntryFlowMode = 'check-in' | 'pre-registration';

/** What a persist works on and may report. */
export interface PersistContext {
  open: DisciplineAssignmentDraft[];
  checkedIn: DisciplineAssignmentDraft[];
  selectedPlayers: PlayerItem[];
  playersPerTeam: number;
  playerDbActive: boolean;
  requiredPlayersForTeam(discipline: Discipline): number;
  onNameEntrySaved(player: PlayerItem): void;
  raiseError(key: string, params?: Record<string, unknown>): void;
}

/** Everything that differs between checking in and pre-registering. */
export interface EntryFlowStrategy extends SlotSources {
  readonly mode: EntryFlowMode;
  readonly allowsNoPartner: boolean;
  readonly preRegistrationEntries$: Observable<Entry[]> | undefined;
  tournamentNamedPlayers(): Entry[];
  partnerSearchBlacklist(sdc: boolean, discipline: Discipline | undefined): string[];
  assignmentsForPlayer(playerId: string): EntryAssignment[];
  openRegistrationsForPlayer(playerId: string): PreRegistration[];
  registrationsForDuplicateCheck(playerId: string): { disciplineId: string }[];
  existingRegistrationPlayers(open: DisciplineAssignmentDraft[], checkedIn: DisciplineAssignmentDraft[], discipline?: Discipline): PlayerItem[];
  completedPreRegistrationEntryIds(): string[];
  completePreRegistration(discipline: Discipline, entry: Entry): Promise<void>;
  persistAssignments(context: PersistContext): Promise<void>;
}

/** The players of the discipline's slot, or of the first slot with players. */
export function playersOfSlots(slots: readonly DisciplineAssignmentDraft[], discipline?: Discipline): PlayerItem[] {
  const slot = discipline
    ? slots.find((candidate) => candidate.discipline._id === discipline._id)
    : slots.find((candidate) => candidate.players.length > 0);
  return [...(slot?.players ?? [])];
}

/** Typed names and named teams are offered again later in the life of the flow. */
export function reportNames(context: PersistContext, players: readonly PlayerItem[]): void {
  if (!context.playerDbActive) return;
  for (const player of players) if (player.type === 'player_name' || player.type === 'team_name') context.onNameEntrySaved(player);
}
