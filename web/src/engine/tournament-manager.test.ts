import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';

import { CoreError, InvalidTournamentStateError, NotEnoughEntriesError } from './core-error';
import { loadEngine } from './engine-module-loader';
import { PersistenceService } from './persistence-service';
import { Entry } from './records/entries';
import { startSwiss, StartedSwiss } from './testing/small-tournament';
import { TournamentDatabase } from './tournament-database';
import { TournamentManager } from './tournament-manager';
import { ENGINE_LOAD_TIMEOUT_MS } from './testing/engine-load-timeout';

const tournamentId = 'qor:ManagerCup001';
const settle = () => vi.advanceTimersByTimeAsync(250);

describe('TournamentManager through the facade', () => {
    let persistence: PersistenceService;
    let manager: TournamentManager;

    beforeAll(() => loadEngine(), ENGINE_LOAD_TIMEOUT_MS);

    beforeEach(() => {
        vi.useFakeTimers();
        persistence = new PersistenceService(new TournamentDatabase(tournamentId));
        manager = new TournamentManager(tournamentId, persistence);
    });

    afterEach(() => {
        persistence.destroy();
        vi.useRealTimers();
    });

    // The store's content and the log, to show an operation changed nothing.
    function snapshot(): string {
        const { exportDate: _stamped, ...held } = persistence.dump('3.0.0', 'table_soccer');
        return JSON.stringify({ held, log: persistence.changeHandler.getTransactionLog().length });
    }

    describe('on a running Swiss stage', () => {
        let swiss: StartedSwiss;
        beforeEach(async () => {
            swiss = await startSwiss(persistence, manager, 8, settle);
        });

        it('runs operations issued at once in call order, each seeing the one before', async () => {
            const matchId = persistence.reader.activeMatchesByTournament(tournamentId)[0].matchId;
            const finished: string[] = [];
            const first = manager.saveMatchResult(matchId, [[[7, 3]]], true).then((match) => {
                finished.push('first');
                return match;
            });
            const second = manager.saveMatchResult(matchId, [[[2, 7]]], true).then((match) => {
                finished.push('second');
                return match;
            });
            const [saved, corrected] = await Promise.all([first, second]);
            expect(finished).toEqual(['first', 'second']);
            expect(saved).toMatchObject({ state: 'played', winner: 0, points: [7, 3] });
            expect(corrected).toMatchObject({ state: 'played', winner: 1, points: [2, 7] });
            expect(corrected.startTime).toBe(saved.startTime);
            expect(persistence.reader.matchById(matchId)).toMatchObject({ winner: 1 });
        });

        it.each([
            [
                'an unknown match',
                (m: TournamentManager) => m.saveMatchResult('qor:NoSuchMatch', [[[7, 3]]], true),
                /Match not found/,
            ],
            ['an unknown stage', (m: TournamentManager) => m.newRound('qor:NoSuchStage'), /Stage not found/],
            [
                'a malformed entry',
                (m: TournamentManager) =>
                    m.addEntriesToDiscipline([{ _id: 5 } as unknown as Entry], swiss.disciplineId),
                /_id/,
            ],
            [
                'a result of the wrong form',
                (m: TournamentManager) => m.saveMatchResult('qor:NoSuchMatch', 'seven' as never, true),
                /saveMatchResult/,
            ],
        ])('refuses %s with a clear error and changes nothing', async (_case, operation, message) => {
            await settle();
            const before = snapshot();
            const failure = operation(manager);
            await expect(failure).rejects.toThrow(message);
            await expect(failure).rejects.not.toBeInstanceOf(CoreError);
            await settle();
            expect(snapshot()).toBe(before);
        });

        it('answers questions at once and fails them with the engine text', () => {
            expect(() => persistence.reader.matchById('qor:NoSuchMatch')).toThrow(
                new Error('Match not found: qor:NoSuchMatch'),
            );
            expect(persistence.reader.matchOrNullById('qor:NoSuchMatch')).toBeNull();
            expect(manager.getDisciplineSummary()).toEqual([
                expect.objectContaining({ _id: swiss.disciplineId, modes: ['swiss'], entryType: 'single' }),
            ]);
        });
    });

    describe('on a tournament without entries', () => {
        let disciplineId: string;
        let stageId: string;
        beforeEach(async () => {
            await manager.createTournament('table_soccer');
            const standingsConfig = { columns: [], direction: 'rtl', hidePaused: false, hideRemoved: false };
            const discipline = await manager.addDisciplineWithStage(
                'Doubles',
                'D',
                'Qualification',
                'single',
                'swiss',
                {},
                standingsConfig,
            );
            disciplineId = discipline._id;
            stageId = persistence.reader.stagesByDiscipline(disciplineId)[0]._id;
            await manager.prepareForCheckIn(2);
            await settle();
        });

        it('passes a CoreError of a question on with its kind, key and details', () => {
            let failure: unknown;
            try {
                manager.checkPrerequisitesForNextStage(stageId);
            } catch (error) {
                failure = error;
            }
            expect(failure).toBeInstanceOf(NotEnoughEntriesError);
            const error = failure as NotEnoughEntriesError;
            expect(error.key).toBe(NotEnoughEntriesError.KEY);
            expect(error.message).toBe('QOR_CORE-ERROR-NOT_ENOUGH_ENTRIES');
            expect(error.details).toEqual({ disciplineName: 'Doubles', disciplineShortName: 'D' });
            expect(error.toString()).toBe(
                'QOR_CORE-ERROR-NOT_ENOUGH_ENTRIES ({"disciplineName":"Doubles","disciplineShortName":"D"})',
            );
            expect(error.translatedMessage((key, params) => `${key}:${String(params['disciplineShortName'])}`)).toBe(
                'QOR_CORE-ERROR-NOT_ENOUGH_ENTRIES:D',
            );
        });

        it('rejects an operation with the CoreError and changes nothing', async () => {
            await manager.endTournament();
            await settle();
            const before = snapshot();
            const player: Entry = { _id: 'p1', type: 'player', firstName: 'Ann', lastName: 'Lee' };
            const failure = await manager
                .addEntriesToDiscipline([player], disciplineId)
                .catch((error: unknown) => error);
            expect(failure).toBeInstanceOf(InvalidTournamentStateError);
            expect(failure).toMatchObject({ key: InvalidTournamentStateError.KEY, details: { state: 'finished' } });
            await settle();
            expect(snapshot()).toBe(before);
        });
    });
});
