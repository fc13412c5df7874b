import type { TimestampGenerator } from '../../engine/persistence-options';
import { PersistenceService } from '../../engine/persistence-service';
import { TournamentDatabase } from '../../engine/tournament-database';
import { TournamentManager } from '../../engine/tournament-manager';

/** The engine objects of one tournament, before anything is loaded into them. */
export interface TournamentEngineObjects {
  database: TournamentDatabase;
  persistence: PersistenceService;
  manager: TournamentManager;
}

/** Every object stamps with the given clock, so transaction times are the server's. */
export function createTournamentEngineObjects(
  tournamentId: string,
  streamsEnabled: boolean,
  clock: TimestampGenerator,
): TournamentEngineObjects {
  const database = new TournamentDatabase(tournamentId, streamsEnabled);
  const persistence = new PersistenceService(database, { timestampGenerator: clock });
  return { database, persistence, manager: new TournamentManager(tournamentId, persistence) };
}
