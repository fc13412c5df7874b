import { concatMap, filter, map, merge, type Observable, of, Subscription } from 'rxjs';

import type { StoredTransaction } from '../data/tournament-store/stored-transaction';
import type { ProDisplayService } from '../display/pro-display.service';
import type { Logger } from '../engine/logging/logger';
import type { TournamentDump } from '../engine/records/tournament-dump';
import type { Transaction } from '../engine/records/transaction';

/** What the feed reads of the open tournament. */
export interface FedTournament {
  readonly tournamentId: string;
  /** A dump taken between operations, never in the middle of one. */
  getDump(): Promise<TournamentDump>;
  transactions(): Observable<Transaction>;
  getTransactionsSince(number: number): Promise<StoredTransaction[]>;
}

/** What the feed uses of the display service. */
export type FedDisplays = Pick<
  ProDisplayService,
  | 'initTournament'
  | 'sendTournamentUpdate'
  | 'sendFullTournamentUpdate'
  | 'fullTournamentUpdateRequestedSubject'
  | 'transactionsRequestedSubject'
>;

type FeedStep = () => Promise<void>;

/**
 * Keeps the display windows' copy of the open tournament: a dump at once, every new transaction as it comes, a
 * fresh dump for a request that names no other tournament, and the stored transactions after a number for a
 * request naming this one. One step at a time in that order, so nothing overtakes the dump it follows. Ends with
 * the returned subscription.
 */
export function feedDisplays(tournament: FedTournament, displays: FedDisplays, log: Logger): Subscription {
  const { tournamentId } = tournament;
  const step =
    (what: string, work: () => Promise<void>): FeedStep =>
    async () => {
      try {
        await work();
      } catch (error: unknown) {
        log.error(`Unable to send ${what} of ${tournamentId} to the displays`, error);
      }
    };
  const steps: Observable<FeedStep> = merge(
    of(step('the tournament', async () => displays.initTournament(await tournament.getDump()))),
    tournament.transactions().pipe(map((transaction) => step('a transaction', async () => displays.sendTournamentUpdate([transaction])))),
    displays.fullTournamentUpdateRequestedSubject.pipe(
      filter((requested) => !requested || requested === tournamentId),
      map(() => step('the tournament', async () => displays.sendFullTournamentUpdate(await tournament.getDump()))),
    ),
    displays.transactionsRequestedSubject.pipe(
      filter((request) => request.tournamentId === tournamentId),
      map((request) =>
        step(`the transactions after ${request.number}`, async () =>
          displays.sendTournamentUpdate(await tournament.getTransactionsSince(request.number)),
        ),
      ),
    ),
  );
  return steps.pipe(concatMap((run) => run())).subscribe();
}
