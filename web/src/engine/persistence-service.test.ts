import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';

import { loadEngine } from './engine-module-loader';
import { PersistenceService } from './persistence-service';
import { Transaction } from './records/transaction';
import { TournamentDatabase } from './tournament-database';
import { TournamentManager } from './tournament-manager';
import { TournamentStatisticsService } from './tournament-statistics-service';
import { startSwiss } from './testing/small-tournament';
import { ENGINE_LOAD_TIMEOUT_MS } from './testing/engine-load-timeout';

const tournamentId = 'qor:PersistCup001';
const settle = () => vi.advanceTimersByTimeAsync(250);

describe('PersistenceService', () => {
    const opened: PersistenceService[] = [];
    function open(streamsEnabled = true, options = {}): PersistenceService {
        const persistence = new PersistenceService(new TournamentDatabase(tournamentId, streamsEnabled), options);
        opened.push(persistence);
        return persistence;
    }

    beforeAll(() => loadEngine(), ENGINE_LOAD_TIMEOUT_MS);
    beforeEach(() => {
        vi.useFakeTimers();
    });
    afterEach(() => {
        opened.splice(0).forEach((persistence) => persistence.destroy());
        vi.useRealTimers();
    });

    it('stamps transactions with the clock it was given, asked at every use', async () => {
        let now = 1_700_000_000_000;
        const persistence = open(true, { timestampGenerator: { now: () => now } });
        const manager = new TournamentManager(tournamentId, persistence);
        await manager.createTournament('table_soccer');
        await settle();
        now += 60_000;
        await manager.updateTournament({ name: 'Spring Cup' });
        await settle();

        const cut = persistence.changeHandler.getNewTransactions(false);
        expect(cut.map((transaction) => [transaction.number, transaction.timestamp])).toEqual([
            [0, 1_700_000_000_000],
            [1, 1_700_000_060_000],
        ]);
        expect(persistence.changeHandler.getNewTransactions(true)).toEqual(cut);
        expect(persistence.changeHandler.getNewTransactions(true)).toEqual([]);
        expect(persistence.getCurrentTransactionNumber()).toBe(1);
    });

    it('hands replayed transactions on to a second service and its transaction stream', async () => {
        const source = open();
        await startSwiss(source, new TournamentManager(tournamentId, source), 4, settle);
        const log = source.changeHandler.getTransactionLog();

        const replica = open();
        const seen: Transaction[] = [];
        const subscription = replica.streams.transactionStream().subscribe((transaction) => seen.push(transaction));
        await replica.replayTransactions(log.slice(0, 2), { emit: true });
        await replica.replayTransactions(log.slice(2), { emit: false });
        subscription.unsubscribe();

        expect(seen.map((transaction) => transaction.number)).toEqual([0, 1]);
        expect(await replica.replayTransaction(log[0])).toBe(false);
        expect(replica.getCurrentTransactionNumber()).toBe(log.length - 1);
        expect(replica.reader.stagesByTournament(tournamentId)).toEqual(source.reader.stagesByTournament(tournamentId));
    });

    it('takes a locked dump asked for while an operation runs with that operation done', async () => {
        const source = open();
        const manager = new TournamentManager(tournamentId, source);
        await manager.createTournament('table_soccer');
        const discipline = await manager.addDisciplineWithStage('Singles', 'S', 'Main', 'single', 'swiss', {}, {
            columns: [],
            direction: 'rtl',
            hidePaused: false,
            hideRemoved: false,
        });
        await manager.prepareForCheckIn(4);
        const players = [1, 2, 3, 4].map((n) => ({ _id: `L${n}`, type: 'player' as const, firstName: 'L', lastName: `${n}` }));
        await manager.addEntriesToDiscipline(players, discipline._id);
        await settle();
        const stageId = source.reader.stagesByDiscipline(discipline._id)[0]._id;
        const starting = manager.startStages([stageId], { skipGroupCreation: true });
        const dumping = source.dumpLocked('3.0.0', 'table_soccer');
        await settle();
        await starting;
        const locked = await dumping;
        expect(locked.stages?.find((stage) => stage._id === stageId)?.state).toBe('running');
        expect(locked.matches).toHaveLength(2);
        expect(locked.transactionNumber).toBe(source.getCurrentTransactionNumber());
    });

    it('reloads a display replica from a dump and continues the log from there', async () => {
        const source = open();
        const manager = new TournamentManager(tournamentId, source);
        await startSwiss(source, manager, 4, settle);
        const dump = source.dump('3.0.0', 'table_soccer');

        const replica = open(false);
        replica.reloadFromDump(dump);
        expect(replica.getCurrentTransactionNumber()).toBe(dump.transactionNumber);
        expect(replica.reader.matchesByStage(dump.stages?.[0]._id ?? '')).toHaveLength(2);

        await manager.updateTournament({ name: 'Later' });
        await settle();
        const next = source.createTransaction();
        await replica.replayTransactions(next);
        expect(replica.reader.tournamentById(tournamentId).name).toBe('Later');
    });

    it.each([
        ['a full chain', [0, 1, 2], {}, { isValid: true }],
        [
            'a chain that does not start at 0',
            [1, 2],
            {},
            { isValid: false, error: { errorDetail: 'BASE-TRANSACTION-NUMBER' } },
        ],
        ['a continuation', [1, 2], { fullChain: false }, { isValid: true }],
        [
            'a chain with a gap',
            [0, 2],
            {},
            { isValid: false, error: { errorDetail: 'GAP-IN-TRANSACTION-NUMBERS', lastValidTransactionNumber: 0 } },
        ],
    ])('validates %s and puts the list in order', async (_case, numbers, options, expected) => {
        const source = open();
        const manager = new TournamentManager(tournamentId, source);
        await manager.createTournament('table_soccer');
        for (const name of ['A', 'B']) {
            await settle();
            await manager.updateTournament({ name });
        }
        await settle();
        const log = source.changeHandler.getTransactionLog();
        const given = numbers.map((number) => log[number]).reverse();

        const validation = source.validateTransactionChain(given, options);

        expect(validation).toMatchObject(expected);
        expect(given.map((transaction) => transaction.number)).toEqual(numbers);
    });

    it('refuses a malformed dump before anything changes', async () => {
        const persistence = open();
        await new TournamentManager(tournamentId, persistence).createTournament('table_soccer');
        const before = JSON.stringify(persistence.reader.tournamentById(tournamentId));
        expect(() => persistence.reloadFromDump({ tournamentId: 5 } as never)).toThrow(/tournamentId/);
        expect(JSON.stringify(persistence.reader.tournamentById(tournamentId))).toBe(before);
    });

    it('follows the statistics of the tournament', async () => {
        const persistence = open();
        const manager = new TournamentManager(tournamentId, persistence);
        await startSwiss(persistence, manager, 4, settle);
        const statistics = new TournamentStatisticsService(persistence);
        const seen: number[] = [];
        const subscription = statistics.statistics().subscribe((value) => seen.push(value.numMatchesFinished));
        statistics.updateStatistics(tournamentId);
        await settle();
        const active = persistence.reader.activeMatchesByTournament(tournamentId)[0];
        await manager.saveMatchResult(active.matchId, [[[7, 1]]], true);
        await settle();
        expect(seen.at(-1)).toBe(1);
        subscription.unsubscribe();
    });
});
