import { PersistenceService } from '../persistence-service';
import { Entry } from '../records/entries';
import { DisciplineId, EntryId, GroupId, StageId, TournamentId } from '../records/ids';
import { Match } from '../records/match';
import { StandingsConfig, StandingsRow } from '../records/standings';
import { TournamentState } from '../records/states';
import { TournamentDump } from '../records/tournament-dump';
import { Transaction } from '../records/transaction';
import { TournamentDatabase } from '../tournament-database';
import { TournamentManager } from '../tournament-manager';

// A small tournament played through the facade, as the unit and browser tests
// run it: eight players, three Swiss rounds on four courts, the best four into
// a knock-out stage, the end; then its log replayed into a second service.

export const SMALL_TOURNAMENT_ID: TournamentId = 'qor:SmallCup00001';

export interface SmallTournamentResult {
    tournamentState: TournamentState;
    swissStandings: StandingsRow[];
    finalsMatches: Match[];
    transactions: Transaction[];
    dump: TournamentDump;
    replayedDump: TournamentDump;
}

const standingsConfig: StandingsConfig = { columns: [], direction: 'rtl', hidePaused: false, hideRemoved: false };

function players(count: number): Entry[] {
    return Array.from({ length: count }, (_, index) => ({
        _id: `p${index + 1}`,
        type: 'player' as const,
        firstName: `First ${index + 1}`,
        lastName: `Last ${index + 1}`,
    }));
}

/** Plays every match that goes on a court, the left side winning 7:3, until the courts stay empty. */
async function playCourts(
    persistence: PersistenceService,
    manager: TournamentManager,
    pause: () => Promise<unknown>,
): Promise<void> {
    for (let played = 0; ; ++played) {
        const active = persistence.reader.activeMatchesByTournament(manager.tournamentId);
        if (active.length === 0) return;
        if (played === 100) throw new Error('The courts never came free');
        await manager.saveMatchResult(active[0].matchId, [[[7, 3]]], true);
        await pause();
    }
}

export interface StartedSwiss {
    disciplineId: DisciplineId;
    stageId: StageId;
    groupId: GroupId;
}

/** A new tournament of `count` players whose one Swiss stage of three rounds has started on four courts. */
export async function startSwiss(
    persistence: PersistenceService,
    manager: TournamentManager,
    count: number,
    pause: () => Promise<unknown>,
): Promise<StartedSwiss> {
    await manager.createTournament('table_soccer');
    await pause();
    const discipline = await manager.addDisciplineWithStage(
        'Singles',
        'S',
        'Qualification',
        'single',
        'swiss',
        { numRoundsPlanned: 3 },
        standingsConfig,
    );
    await pause();
    await manager.prepareForCheckIn(4);
    await manager.addEntriesToDiscipline(players(count), discipline._id);
    await pause();
    const stageId = persistence.reader.stagesByDiscipline(discipline._id)[0]._id;
    await manager.startStages([stageId], { skipGroupCreation: true });
    await pause();
    return { disciplineId: discipline._id, stageId, groupId: persistence.reader.groupsByStage(stageId)[0]._id };
}

/** pause runs after every operation, so that each lands in a transaction of its own. */
export async function playSmallTournament(pause: () => Promise<unknown>): Promise<SmallTournamentResult> {
    const persistence = new PersistenceService(new TournamentDatabase(SMALL_TOURNAMENT_ID));
    const manager = new TournamentManager(SMALL_TOURNAMENT_ID, persistence);
    try {
        const { disciplineId, stageId: swiss, groupId } = await startSwiss(persistence, manager, 8, pause);
        await playCourts(persistence, manager, pause);
        for (let round = 2; round <= 3; ++round) {
            await manager.newRound(swiss);
            await pause();
            await playCourts(persistence, manager, pause);
        }
        await persistence.recalculateStandings();
        const swissStandings = persistence.reader.standingsByGroup(groupId);

        const finals = await startFinals(manager, disciplineId, bestFour(swissStandings));
        await pause();
        await playCourts(persistence, manager, pause);
        await manager.endTournament();
        await pause();

        persistence.createTransaction();
        const transactions = persistence.changeHandler.getTransactionLog();
        return {
            tournamentState: persistence.reader.tournamentState(SMALL_TOURNAMENT_ID),
            swissStandings,
            finalsMatches: persistence.reader.matchesByStage(finals),
            transactions,
            dump: persistence.dump('3.0.0', 'table_soccer'),
            replayedDump: await replayedDump(transactions),
        };
    } finally {
        persistence.destroy();
    }
}

function bestFour(standings: StandingsRow[]): EntryId[] {
    return [...standings]
        .sort((a, b) => (a.rank ?? 0) - (b.rank ?? 0))
        .slice(0, 4)
        .map((row) => row.entryId);
}

// First against fourth and second against third.
async function startFinals(manager: TournamentManager, disciplineId: DisciplineId, best: EntryId[]): Promise<StageId> {
    const seed = [[best[0], best[3]], [best[1], best[2]]];
    const finals = await manager.createStageFromSeeds(disciplineId, 'Finals', standingsConfig, [
        { name: 'Finals', tournamentMode: 'elimination', seed },
    ]);
    await manager.startStages([finals._id], { skipGroupCreation: true });
    return finals._id;
}

async function replayedDump(transactions: Transaction[]): Promise<TournamentDump> {
    const replayed = new PersistenceService(new TournamentDatabase(SMALL_TOURNAMENT_ID, false));
    try {
        await replayed.loadTournament(transactions);
        return replayed.dump('3.0.0', 'table_soccer');
    } finally {
        replayed.destroy();
    }
}
