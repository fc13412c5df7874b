import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';

import { loadEngine } from './engine-module-loader';
import { calculatePouleSizes, isValidPouleCount, pouleName, snakeDistribution } from './helpers/poule-layout';
import { PersistenceService } from './persistence-service';
import { SeedingService } from './seeding-service';
import { startSwiss } from './testing/small-tournament';
import { ENGINE_LOAD_TIMEOUT_MS } from './testing/engine-load-timeout';
import { TournamentDatabase } from './tournament-database';
import { TournamentManager } from './tournament-manager';

const tournamentId = 'qor:SeedingCup001';
const settle = () => vi.advanceTimersByTimeAsync(250);

describe('poule layout through the facade', () => {
    beforeAll(() => loadEngine(), ENGINE_LOAD_TIMEOUT_MS);

    it.each([
        { entries: 12, counts: [3, 4, 6, 7, 8, 9, 10, 11, 12] },
        { entries: 2, counts: [] },
    ])('finds the valid poule counts up to $entries', ({ entries, counts }) => {
        expect(Array.from({ length: entries }, (_, index) => index + 1).filter(isValidPouleCount)).toEqual(counts);
    });

    it('sizes, deals and names poules', () => {
        expect(calculatePouleSizes(15)).toEqual([3, 4, 4, 4]);
        expect(snakeDistribution(['1', '2', '3', '4', '5', '6', '7', '8'])).toEqual([
            ['1', '4', '5', '8'],
            ['2', '3', '6', '7'],
        ]);
        expect([0, 1, 2].map(pouleName)).toEqual(['A', 'B', 'C']);
        expect(() => snakeDistribution(['1', '2', '3', '4', '5'])).toThrow();
    });
});

describe('seeding and tree limits through the facade', () => {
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

    it.each([
        { entries: 5, trees: 1 },
        { entries: 90, trees: 20 },
    ])('lets $entries entries have at most $trees trees', async ({ entries, trees }) => {
        const { disciplineId } = await startSwiss(persistence, manager, entries, settle);
        expect(persistence.reader.maxNumEliminationTrees(disciplineId, 20)).toBe(trees);
    });

    it('seeds a place range of the source stage without recording anything', async () => {
        const { disciplineId, stageId } = await startSwiss(persistence, manager, 8, settle);
        const before = persistence.changeHandler.getTransactionLog().length;
        const result = new SeedingService(persistence).getSeed(stageId, {
            name: 'Profi',
            mode: 'elimination',
            source: { disciplineId },
            fromPlace: 1,
            toPlace: 4,
            entrySeedingMode: 'elimination',
            options: { numPlayersPerTeam: 1 },
        });
        expect(result.seed).toHaveLength(2);
        expect(result.seed.flat()).toHaveLength(4);
        expect(result.newEntries).toEqual([]);
        expect(persistence.changeHandler.getTransactionLog().length).toBe(before);
    });
});
