// The sample tournament of the standalone editor, played through the engine facade: 21 teams of two in a
// Swiss stage on six courts, two rounds played, the third running. Every operation is cut as its own
// transaction, and the running matches' live scores fill the log up to LAST_TRANSACTION.
import { loadEngine } from '../../web/src/engine/engine-module-loader';
import { entryKey } from '../../web/src/engine/helpers/entry-key';
import { LoggerFactory } from '../../web/src/engine/logging/logger-factory';
import { PersistenceService } from '../../web/src/engine/persistence-service';
import type { Entry } from '../../web/src/engine/records/entries';
import type { StandingsConfig } from '../../web/src/engine/records/standings';
import type { TournamentDump } from '../../web/src/engine/records/tournament-dump';
import { TournamentDatabase } from '../../web/src/engine/tournament-database';
import { TournamentManager } from '../../web/src/engine/tournament-manager';

export const SAMPLE_TOURNAMENT_ID = 'qor:SampleCup000001';
export const LAST_TRANSACTION = 114;

const FIRST_NAMES = [
  'Aino', 'Bruno', 'Carla', 'Dario', 'Elin', 'Fabio', 'Greta', 'Hugo', 'Ines', 'Jasper', 'Kira', 'Levin', 'Mira', 'Nico',
  'Olga', 'Piet', 'Quinn', 'Rosa', 'Sven', 'Tilda', 'Ugo',
];
const LAST_NAMES = [
  'Arvidsen', 'Bellini', 'Castell', 'Dorfner', 'Eklund', 'Ferraro', 'Gansner', 'Holmberg', 'Iversen', 'Jansen',
  'Kessler', 'Lindholm', 'Marchetti', 'Nordahl', 'Oosterhout', 'Pellegrini', 'Quast', 'Riedl', 'Sandvik', 'Toivonen',
  'Ulbrich',
];
// Six balls an encounter, so 3:3 is a draw; used in turn.
const RESULTS: [number, number][] = [[4, 2], [3, 3], [5, 1], [2, 4], [6, 0], [1, 5], [3, 3], [4, 2], [0, 6], [5, 1]];
const standingsConfig: StandingsConfig = { columns: [], direction: 'rtl', hidePaused: false, hideRemoved: false };

function team(index: number): Entry[] {
  const members: Entry[] = [0, 1].map((seat) => ({
    _id: `qor:samplePlayer${String(index * 2 + seat + 1).padStart(2, '0')}`,
    type: 'player',
    firstName: FIRST_NAMES[(index + seat * 7) % FIRST_NAMES.length],
    lastName: LAST_NAMES[(index * 2 + seat) % LAST_NAMES.length],
  }));
  const ids = members.map((member) => member._id);
  return [...members, { _id: entryKey(ids), type: 'team', players: ids }];
}

/** Plays the sample through; `startTime` is the first record's time, each reading of the clock one second on. */
export async function playSampleTournament(startTime: number): Promise<TournamentDump> {
  await loadEngine();
  LoggerFactory.setLogLevel('warn');
  let clock = startTime;
  const persistence = new PersistenceService(new TournamentDatabase(SAMPLE_TOURNAMENT_ID, false), {
    manualMode: true,
    timestampGenerator: { now: () => (clock += 1000) },
  });
  const manager = new TournamentManager(SAMPLE_TOURNAMENT_ID, persistence);
  const reader = persistence.reader;
  const cut = () => persistence.createTransaction();
  const active = () => reader.activeMatchesByTournament(SAMPLE_TOURNAMENT_ID);
  let played = 0;
  const play = async (matchId: string) => {
    const [left, right] = RESULTS[played++ % RESULTS.length];
    // Two live scores on the way to the final one.
    for (const reached of [[2, 1], [4, 3]]) {
      await manager.saveLiveMatchResult(matchId, [[[Math.min(left, reached[0]), Math.min(right, reached[1])]]]);
      cut();
    }
    await manager.saveMatchResult(matchId, [[[left, right]]], true);
    cut();
  };
  try {
    await manager.createTournament('table_soccer', { name: 'Harbour Open' });
    cut();
    const discipline = await manager.addDisciplineWithStage('Open Doubles', 'OD', 'Qualifying', 'byp', 'swiss', {
      numRoundsPlanned: 6,
      hasMatchConfiguration: true,
      matchConfigurations: [{ name: 'Encounter 1', draw: true, numPoints: 6, numSets: 1, twoAhead: false, quickEntry: false }],
    }, standingsConfig);
    cut();
    await manager.prepareForCheckIn(6);
    cut();
    for (let index = 0; index < 21; index++) {
      await manager.addEntriesToDiscipline(team(index), discipline._id);
      cut();
    }
    const stageId = reader.stagesByDiscipline(discipline._id)[0]._id;
    await manager.startStages([stageId], { skipGroupCreation: true });
    cut();
    for (let round = 1; round <= 3; round++) {
      if (round > 1) {
        await manager.newRound(stageId);
        cut();
      }
      // Ten matches and a bye a round; the third stops after four, its last six on the courts.
      for (let match = 0; match < (round === 3 ? 4 : 10); match++) await play(active()[0].matchId);
    }
    await manager.announceAllMatches();
    cut();
    const running = active();
    await manager.reannounce(running[0].entryIds[0], running[0].matchId);
    cut();
    // Live scores on the running matches until the log reaches its length.
    const lastNumber = () => persistence.changeHandler.getTransactionLog().at(-1)!.number;
    for (let step = 0; lastNumber() < LAST_TRANSACTION; step++) {
      const match = running[step % running.length];
      await manager.saveLiveMatchResult(match.matchId, [[[1 + Math.floor(step / running.length), step % 3]]]);
      cut();
    }
    if (lastNumber() !== LAST_TRANSACTION) throw new Error(`The log ends at ${lastNumber()}, not ${LAST_TRANSACTION}`);
    return persistence.dump('1.0', 'table_soccer');
  } finally {
    persistence.destroy();
  }
}
