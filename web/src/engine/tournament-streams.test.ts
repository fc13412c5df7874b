import { Observable, Subscription } from 'rxjs';
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';

import { loadEngine } from './engine-module-loader';
import { PersistenceService } from './persistence-service';
import { CourtId, MatchId } from './records/ids';
import { startSwiss, StartedSwiss } from './testing/small-tournament';
import { TournamentDatabase } from './tournament-database';
import { TournamentManager } from './tournament-manager';
import { ENGINE_LOAD_TIMEOUT_MS } from './testing/engine-load-timeout';

const tournamentId = 'qor:StreamCup0001';
const otherTournamentId = 'qor:StreamCup0002';

// Past the 100 ms batch window, the standings that follow it and the 10 ms court debounce.
const settle = () => vi.advanceTimersByTimeAsync(250);

interface Running extends StartedSwiss {
    persistence: PersistenceService;
    manager: TournamentManager;
    other: TournamentManager;
    matchId: MatchId;
    courtId: CourtId;
}

interface StreamCase {
    stream: string;
    open: (t: Running) => Observable<unknown>;
    atSubscription: boolean;
    /** The transaction stream follows the change handler, not the store, and goes on for the autosave. */
    silentWhileDisabled: boolean;
    /** A change the stream's answer depends on; the number tells the calls apart. */
    concerning: (t: Running, call: number) => Promise<unknown>;
    unrelated: (t: Running) => Promise<unknown>;
}

// A result of the match on court 1, the winner changing with every call.
const correctResult = (t: Running, call: number) =>
    t.manager.saveMatchResult(t.matchId, [call % 2 === 0 ? [[7, 3]] : [[3, 7]]], true);
const renameTournament = (t: Running) => t.manager.updateTournament({ name: `Renamed ${Math.random()}` });

const cases: StreamCase[] = [
    {
        stream: 'matchById',
        open: (t) => t.persistence.streams.matchById(t.matchId),
        atSubscription: true,
        silentWhileDisabled: true,
        concerning: correctResult,
        unrelated: renameTournament,
    },
    {
        stream: 'standingsByGroup',
        open: (t) => t.persistence.streams.standingsByGroup(t.groupId),
        atSubscription: true,
        silentWhileDisabled: true,
        concerning: correctResult,
        unrelated: renameTournament,
    },
    {
        stream: 'activeMatchByCourt',
        open: (t) => t.persistence.streams.activeMatchByCourt(tournamentId, t.courtId),
        atSubscription: true,
        silentWhileDisabled: true,
        concerning: (t, call) =>
            call % 2 === 0 ? t.manager.unannounceMatch(t.matchId) : t.manager.announceMatch(t.matchId),
        unrelated: renameTournament,
    },
    {
        stream: 'transactionStream',
        open: (t) => t.persistence.streams.transactionStream(),
        atSubscription: false,
        silentWhileDisabled: false,
        concerning: renameTournament,
        unrelated: (t) => t.other.updateTournament({ name: 'Elsewhere' }),
    },
];

describe('tournament streams', () => {
    let t: Running;
    let otherPersistence: PersistenceService;

    beforeAll(() => loadEngine(), ENGINE_LOAD_TIMEOUT_MS);

    beforeEach(async () => {
        vi.useFakeTimers();
        const persistence = new PersistenceService(new TournamentDatabase(tournamentId));
        const manager = new TournamentManager(tournamentId, persistence);
        otherPersistence = new PersistenceService(new TournamentDatabase(otherTournamentId));
        const other = new TournamentManager(otherTournamentId, otherPersistence);
        await other.createTournament('table_soccer');
        const started = await startSwiss(persistence, manager, 8, settle);
        const onFirstCourt = persistence.reader.activeMatchesByTournament(tournamentId)[0];
        t = { ...started, persistence, manager, other, matchId: onFirstCourt.matchId, courtId: onFirstCourt.courtId };
        await settle();
    });

    afterEach(() => {
        t.persistence.destroy();
        otherPersistence.destroy();
        vi.useRealTimers();
    });

    it.each(cases)('$stream follows the changes that concern it, while enabled and subscribed', async (c) => {
        const seen: unknown[] = [];
        const subscription: Subscription = c.open(t).subscribe((value) => seen.push(value));
        await settle();
        expect(seen).toHaveLength(c.atSubscription ? 1 : 0);

        await c.unrelated(t);
        await settle();
        expect(seen).toHaveLength(c.atSubscription ? 1 : 0);

        await c.concerning(t, 0);
        await settle();
        const afterChange = seen.length;
        expect(afterChange).toBeGreaterThan(c.atSubscription ? 1 : 0);
        expect(seen.at(-1)).not.toEqual(seen.at(-2));

        t.persistence.setStreamsEnabled(false);
        await c.concerning(t, 1);
        await settle();
        const whileDisabled = seen.length;
        expect(whileDisabled).toBe(c.silentWhileDisabled ? afterChange : afterChange + 1);
        t.persistence.setStreamsEnabled(true);
        await settle();
        expect(seen).toHaveLength(whileDisabled);

        subscription.unsubscribe();
        await c.concerning(t, 2);
        await settle();
        expect(seen).toHaveLength(whileDisabled);
    });

    it('answers a court that changes twice at once only after it has been quiet for 10 ms', async () => {
        const seen: unknown[] = [];
        const subscription = t.persistence.streams
            .activeMatchByCourt(tournamentId, t.courtId)
            .subscribe((value) => seen.push(value));
        expect(seen).toEqual([expect.objectContaining({ matchId: t.matchId, announced: true })]);

        await Promise.all([t.manager.unannounceMatch(t.matchId), t.manager.announceMatch(t.matchId)]);
        await t.manager.unannounceMatch(t.matchId);
        await vi.advanceTimersByTimeAsync(9);
        expect(seen).toHaveLength(1);
        await vi.advanceTimersByTimeAsync(1);
        expect(seen).toEqual([
            expect.objectContaining({ announced: true }),
            expect.objectContaining({ matchId: t.matchId, announced: false }),
        ]);
        subscription.unsubscribe();
    });

    it('ends every stream when the tournament is destroyed, and refuses new ones', async () => {
        let completed = false;
        t.persistence.streams.matchById(t.matchId).subscribe({ complete: () => (completed = true) });
        t.persistence.destroy();
        expect(completed).toBe(true);
        const destroyed = "The tournament's engine objects were destroyed";
        let refusal: unknown;
        t.persistence.streams.matchById(t.matchId).subscribe({ error: (error: unknown) => (refusal = error) });
        expect(refusal).toEqual(new Error(destroyed));
        expect(() => t.persistence.reader.matchById(t.matchId)).toThrow(destroyed);
        await expect(t.manager.newRound(t.stageId)).rejects.toThrow(destroyed);
    });

    it('fails a stream asked without its id', async () => {
        let failure: unknown;
        t.persistence.streams.groupById('').subscribe({ error: (error: unknown) => (failure = error) });
        expect(failure).toBeInstanceOf(Error);
        expect((failure as Error).message).toMatch(/Group id/);
    });
});
