import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';

import { loadEngine } from './engine-module-loader';
import { playSmallTournament, SMALL_TOURNAMENT_ID } from './testing/small-tournament';
import { ENGINE_LOAD_TIMEOUT_MS } from './testing/engine-load-timeout';

// What a dump stamps when it is made rather than what the store holds.
function withoutStamp<T extends { exportDate?: string }>(dump: T): Omit<T, 'exportDate'> {
    const { exportDate: _stamped, ...held } = dump;
    return held;
}

describe('a whole tournament through the facade', () => {
    beforeAll(() => loadEngine(), ENGINE_LOAD_TIMEOUT_MS);
    beforeEach(() => {
        vi.useFakeTimers();
    });
    afterEach(() => {
        vi.useRealTimers();
    });

    it('is played to its end, and its log replays to the same store', { timeout: 60_000 }, async () => {
        const result = await playSmallTournament(() => vi.advanceTimersByTimeAsync(100));

        expect(result.tournamentState).toBe('finished');
        expect(result.swissStandings.map((row) => row.rank)).toEqual([1, 2, 3, 4, 5, 6, 7, 8]);
        expect(result.swissStandings[0]).toMatchObject({ entryId: 'p1', matches: 3, matchesWon: 3, points: 6 });
        expect(result.swissStandings.reduce((sum, row) => sum + (row.matchesWon ?? 0), 0)).toBe(12);
        // Semi-finals and final; the third-place match is skipped without the option.
        const finalsStates = result.finalsMatches.map((match) => match.state).sort();
        expect(finalsStates).toEqual(['played', 'played', 'played', 'skipped']);

        const transactions = result.transactions;
        expect(transactions.map((transaction) => transaction.number)).toEqual(transactions.map((_, index) => index));
        expect(transactions.every((transaction) => transaction.tournamentId === SMALL_TOURNAMENT_ID)).toBe(true);
        transactions.slice(1).forEach((transaction, index) => {
            expect(transaction.basedOn).toBe(transactions[index].internalId);
        });
        const names = transactions.map((transaction) => transaction.name);
        expect(names.slice(0, 3)).toEqual(['CREATE_TOURNAMENT', 'ADD_DISCIPLINE_WITH_STAGE', 'PREPARE_FOR_CHECK_IN']);
        expect(names.filter((name) => name === 'SAVE_MATCH_RESULT')).toHaveLength(15);
        expect(names.at(-1)).toBe('END_TOURNAMENT');
        expect(transactions[0].changes[0].change).toBe('ADD_TOURNAMENT');
        expect(JSON.parse(JSON.stringify(transactions))).toEqual(transactions);

        expect(result.dump.transactionNumber).toBe(transactions.length - 1);
        expect(withoutStamp(result.replayedDump)).toEqual(withoutStamp(result.dump));
        expect(JSON.stringify(withoutStamp(result.replayedDump))).toBe(JSON.stringify(withoutStamp(result.dump)));
    });
});
