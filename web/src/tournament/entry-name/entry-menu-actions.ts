import type { DisciplineId, Entry, EntryAssignment, EntryId, MatchId, TournamentManager } from '../../engine';
import { LoggerFactory } from '../../engine/logging/logger-factory';

/**
 * The operations an entry's menu starts. A menu has no one to show a failure to, so failures are logged: the
 * manager records nothing for an operation that failed.
 */
export class EntryMenuActions {
  private readonly log = LoggerFactory.get('EntryMenuActions');

  constructor(private readonly manager: TournamentManager) {}

  pause(entryId: EntryId, setBack = false): Promise<void> {
    return this.run('pauseEntry', () => this.manager.pauseEntry(entryId, setBack));
  }

  unpause(entryId: EntryId): Promise<void> {
    return this.run('unpauseEntry', () => this.manager.unpauseEntry(entryId));
  }

  reannounce(entryId: EntryId, matchId: MatchId): Promise<void> {
    return this.run('reannounce', () => this.manager.reannounce(entryId, matchId));
  }

  clearReannouncements(entryId: EntryId, matchId: MatchId): Promise<void> {
    return this.run('clearReannouncements', () => this.manager.clearReannouncements(entryId, matchId));
  }

  unmark(entryId: EntryId): Promise<void> {
    return this.run('markParticipant', () => this.manager.markParticipant(entryId, null, false, false));
  }

  /** A colour chosen, with the flags the selector shows. */
  mark(entryId: EntryId, color: string, isPublic: boolean, glow: boolean): Promise<void> {
    return this.run('markParticipant', () => this.manager.markParticipant(entryId, color, isPublic, glow));
  }

  /** A flag switched: written with the entry's colour; an entry without a colour has nothing to switch. */
  async switchFlags(entry: Entry, isPublic: boolean, glow: boolean): Promise<void> {
    if (!entry.color) return;
    const color = entry.color;
    return this.run('markParticipant', () => this.manager.markParticipant(entry._id, color, isPublic, glow));
  }

  /** Back into every discipline the entry has an assignment in. */
  reactivate(entryId: EntryId, assignments: readonly EntryAssignment[]): Promise<void> {
    const disciplines: DisciplineId[] = [...new Set(assignments.map((assignment) => assignment.disciplineId))];
    return this.run('reactivateEntry', () => this.manager.reactivateEntry(entryId, disciplines));
  }

  private async run(operation: string, call: () => Promise<void>): Promise<void> {
    try {
      await call();
    } catch (error) {
      this.log.error(`${operation} failed:`, error);
    }
  }
}
