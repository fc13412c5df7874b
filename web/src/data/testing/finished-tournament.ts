import { PersistenceService } from '../../engine/persistence-service';
import type { Entry } from '../../engine/records/entries';
import type { StandingsConfig } from '../../engine/records/standings';
import { TournamentDatabase } from '../../engine/tournament-database';
import { TournamentManager } from '../../engine/tournament-manager';

export const FINISHED_TOURNAMENT_ID = 'qor:FinishedCup01';
export const ORVL = 'playerdb-table_soccer-orvl';

const standingsConfig: StandingsConfig = { columns: [], direction: 'rtl', hidePaused: false, hideRemoved: false };

const named = (id: string, name: string): Entry => ({ _id: id, type: 'player_name', name });
const player = (id: string, lastName: string, reference: Entry['reference']): Entry => ({
  _id: id,
  type: 'player',
  firstName: 'Pat',
  lastName,
  reference,
});

/**
 * Six players of typed names, federation records and the user's own list: one Swiss round, then the first four
 * into a knock-out stage "Finals" in which the left side of every match wins; Cy plays no final.
 */
export const FINISHED_TOURNAMENT_ENTRIES: Entry[] = [
  player('1001', 'Federation', [{ _id: '1001', database: ORVL }]),
  named('ann', 'Ann van Wendel'),
  player('own', 'Own', [{ _id: 'player-AB12', database: 'local' }]),
  named('bo', 'Bo Berg'),
  player('plain', 'Plain', []),
  named('cy', 'Cy'),
];

/** Plays the tournament to its end; the caller destroys the persistence service it answers. */
export async function playFinishedTournament(): Promise<PersistenceService> {
  const persistence = new PersistenceService(new TournamentDatabase(FINISHED_TOURNAMENT_ID));
  const manager = new TournamentManager(FINISHED_TOURNAMENT_ID, persistence);
  await manager.createTournament('table_soccer', { name: 'Finished Cup', startTime: '2024-05-04T09:00:00.000Z' });
  const discipline = await manager.addDisciplineWithStage(
    'Singles',
    'S',
    'Qualification',
    'single',
    'swiss',
    { numRoundsPlanned: 1 },
    standingsConfig,
  );
  await manager.prepareForCheckIn(4);
  await manager.addEntriesToDiscipline(FINISHED_TOURNAMENT_ENTRIES, discipline._id);
  const [qualification] = persistence.reader.stagesByDiscipline(discipline._id);
  await manager.startStages([qualification!._id], { skipGroupCreation: true });
  await playCourts(persistence, manager);

  const seed = [['1001', 'ann'], ['plain', 'bo']];
  const finals = await manager.createStageFromSeeds(discipline._id, 'Finals', standingsConfig, [
    { name: 'Finals', tournamentMode: 'elimination', seed },
  ]);
  await manager.startStages([finals._id], { skipGroupCreation: true });
  await playCourts(persistence, manager);
  await manager.endTournament();
  return persistence;
}

async function playCourts(persistence: PersistenceService, manager: TournamentManager): Promise<void> {
  for (let played = 0; ; ++played) {
    const [active] = persistence.reader.activeMatchesByTournament(FINISHED_TOURNAMENT_ID);
    if (active === undefined) return;
    if (played === 50) throw new Error('The courts never came free');
    await manager.saveMatchResult(active.matchId, [[[7, 3]]], true);
  }
}
