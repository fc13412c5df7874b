import { combineLatest, of, Subscription, switchMap } from 'rxjs';

import { loadEngine } from './engine-module-loader';
import { PersistenceService } from './persistence-service';
import type { Entry } from './records/entries';
import { ENGINE_LOAD_TIMEOUT_MS } from './testing/engine-load-timeout';
import { TournamentDatabase } from './tournament-database';
import { TournamentManager } from './tournament-manager';

const CUP = 'qor:ReentryCup0001';
const player = (id: string, firstName: string): Entry => ({ _id: id, type: 'player', firstName, lastName: 'Lee' });

// A listener may call the engine again while the engine is still telling it something: the page does that all the
// time (switchMap subscribing to the members of a team it was just told of, autosave asking for the new
// transactions while the transaction is announced). Each such call must leave the outer one intact.
describe('calls into the engine from inside its own answers', () => {
    let persistence: PersistenceService;
    let manager: TournamentManager;

    beforeAll(async () => {
        await loadEngine();
        vi.useFakeTimers();
        persistence = new PersistenceService(new TournamentDatabase(CUP));
        manager = new TournamentManager(CUP, persistence);
        await manager.createTournament('table_soccer');
        const options = { numRoundsPlanned: 3 };
        const config = { columns: [], direction: 'rtl' as const, hidePaused: false, hideRemoved: false };
        const doubles = await manager.addDisciplineWithStage('Doubles', 'D', 'Main', 'byp', 'swiss', options, config);
        await manager.prepareForCheckIn(2);
        const players = Array.from({ length: 8 }, (_, index) => player(`p${index}`, `Player ${index}`));
        const teams: Entry[] = Array.from({ length: 4 }, (_, index) => ({
            _id: `t${index}`,
            type: 'team',
            players: [`p${2 * index}`, `p${2 * index + 1}`],
        }));
        await manager.addEntriesToDiscipline([...players, ...teams], doubles._id);
        await vi.advanceTimersByTimeAsync(150);
    }, ENGINE_LOAD_TIMEOUT_MS);

    afterAll(() => {
        persistence.destroy();
        vi.useRealTimers();
    });

    it('subscribes to the members inside the answer about their team, again and again', () => {
        const streams = persistence.streams;
        for (let round = 0; round < 200; round++) {
            const names: string[] = [];
            const id = `t${round % 4}`;
            const subscription: Subscription = streams
                .entry(id)
                .pipe(
                    switchMap((team) =>
                        team?.type === 'team'
                            ? combineLatest((team.players ?? []).map((member) => (member ? streams.player(member) : of(null))))
                            : of([]),
                    ),
                )
                .subscribe((members) => names.push(members.map((member) => member?.firstName ?? '').join(' / ')));
            subscription.unsubscribe();
            const first = (round % 4) * 2;
            expect(names).toEqual([`Player ${first} / Player ${first + 1}`]);
        }
        expect(persistence.reader.entryById('p7').firstName).toBe('Player 7');
    });

    it('hands out each new transaction once when the announcement of its cut asks for the new ones', async () => {
        const changes = persistence.changeHandler;
        const seenDuringCut: number[][] = [];
        const announced = persistence.streams
            .transactionStream()
            .subscribe(() => seenDuringCut.push(changes.getNewTransactions(false).map((transaction) => transaction.number)));
        changes.getNewTransactions(true);
        const collected: number[] = [];
        for (let round = 0; round < 50; round++) {
            await manager.updateTournament({ name: `Cup ${round}` });
            collected.push(...changes.getNewTransactions(true).map((transaction) => transaction.number));
        }
        announced.unsubscribe();

        const first = collected[0];
        expect(collected).toEqual(Array.from({ length: 50 }, (_, index) => first + index));
        expect(seenDuringCut).toEqual(collected.map((number) => [number]));
        expect(persistence.reader.tournamentById(CUP).name).toBe('Cup 49');
    });
});
