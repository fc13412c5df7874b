import { engineSession, storedRow } from './node-engine.mjs';

const STANDINGS = { columns: [{ _id: 'points', sort: true, visible: true }], direction: 'ltr', hidePaused: false, hideRemoved: true };

/**
 * The stored rows of a running tournament on four courts whose Swiss discipline started with four players (or as many
 * as asked for), and the numbers of the courts its first matches went to. Courts named in `deactivatedCourts` are
 * switched off before the start; `afterStart` gets the session and the matches on the courts to play on.
 */
export async function runningVenueRows(
  tournamentId,
  { name, machineId, options = {}, stageOptions = {}, players = 4, deactivatedCourts = [], afterStart },
) {
  const session = await engineSession(tournamentId, { immediate: true });
  await session.manage('createTournament', ['table_soccer', { name }, options]);
  const discipline = await session.manage('addDisciplineWithStage', ['Singles', 'S', 'Main', 'single', 'swiss', stageOptions, STANDINGS, {}]);
  await session.manage('prepareForCheckIn', [4]);
  const entries = Array.from({ length: players }, (_, index) => ({ _id: `P${index + 1}`, type: 'player', firstName: 'P', lastName: String(index + 1) }));
  await session.manage('addEntriesToDiscipline', [entries, discipline._id]);
  const switchedOff = (await session.read('courtsByTournament', [tournamentId])).filter((court) => deactivatedCourts.includes(court.number));
  if (switchedOff.length > 0) {
    const assignments = switchedOff.map((court) => ({
      _id: `${court._id}_${tournamentId}`,
      tournamentId,
      courtId: court._id,
      active: false,
      disciplineIds: [discipline._id],
      groupIds: [],
    }));
    await session.manage('saveCourtAssignments', [assignments]);
  }
  const [stage] = await session.read('stagesByDiscipline', [discipline._id]);
  await session.manage('startStages', [[stage._id], { skipGroupCreation: true }]);
  const courts = await session.read('courtsByTournament', [tournamentId]);
  const active = await session.read('activeMatchesByTournament', [tournamentId]);
  await afterStart?.(session, active);
  const transactions = await session.persist('getNewTransactions', [true]);
  session.close();
  const playedNumbers = active.map((match) => courts.find((court) => court._id === match.courtId).number);
  return { rows: transactions.map((transaction) => storedRow(transaction, machineId)), playedNumbers };
}
