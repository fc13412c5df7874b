import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';

import { loadEngine } from './engine-module-loader';
import { PersistenceService } from './persistence-service';
import { TournamentDatabase } from './tournament-database';
import { TournamentManager } from './tournament-manager';
import { startSwiss } from './testing/small-tournament';
import { ENGINE_LOAD_TIMEOUT_MS } from './testing/engine-load-timeout';

const tournamentId = 'qor:DebugViews001';
const settle = () => vi.advanceTimersByTimeAsync(250);

describe('the developer tools’ views of the engine', () => {
    let persistence: PersistenceService;

    beforeAll(() => loadEngine(), ENGINE_LOAD_TIMEOUT_MS);
    beforeEach(() => {
        vi.useFakeTimers();
        persistence = new PersistenceService(new TournamentDatabase(tournamentId, true));
    });
    afterEach(() => {
        persistence.destroy();
        vi.useRealTimers();
    });

    it('lists the store’s collections with their records and record numbers, read only', async () => {
        const manager = new TournamentManager(tournamentId, persistence);
        await startSwiss(persistence, manager, 4, settle);
        const collections = persistence.getInternalStore();
        expect(collections.map((collection) => collection.name)).toEqual(expect.arrayContaining(['matches', 'stages', 'entries']));
        const matches = collections.find((collection) => collection.name === 'matches');
        expect(matches?.recordNumberField).toBe('$recordNumber');
        expect(matches?.records).toHaveLength(2);
        expect(matches?.records.map((record) => typeof record['$recordNumber'])).toEqual(['number', 'number']);
        expect(matches?.records[0]).toEqual(expect.objectContaining({ tournamentId, state: expect.any(String) }));
        matches?.records.pop();
        expect(persistence.getInternalStore().find((collection) => collection.name === 'matches')?.records).toHaveLength(2);
    });

    it('analyses a Swiss group: one round of two pairings, and a graph of its four entries', async () => {
        const manager = new TournamentManager(tournamentId, persistence);
        const { groupId } = await startSwiss(persistence, manager, 4, settle);
        const rounds = persistence.reader.getSwissFairnessRounds(groupId);
        expect(rounds).toHaveLength(1);
        expect(rounds[0]).toMatchObject({ roundIndex: 0, maxDiff: 0, avgDiff: 0, numUnequal: 0 });
        expect(rounds[0].matches).toHaveLength(2);
        const graph = persistence.reader.getSwissSigmaData(groupId);
        expect(graph.nodes).toHaveLength(4);
        expect(graph.nodes[0]).toEqual(expect.objectContaining({ label: expect.any(String), x: expect.any(Number), y: expect.any(Number) }));
        expect(() => persistence.reader.getSwissFairnessRounds('qor:none')).toThrow('Group not found');
    });
});
