import type { TournamentManager } from '../engine';

/**
 * The manager of the tournament a page edits. The main window binds it to the open-tournament service, whose
 * `manager` it is; tests and harness pages bind it to a manager of their own.
 */
export abstract class TournamentManagerAccess {
  abstract readonly manager: TournamentManager;
}
