import { ChangeHandler } from './change-handler';
import { EngineSession } from './engine-session';
import { requireEngine } from './engine-module-loader';
import { PersistenceOptions } from './persistence-options';
import { ChainValidationOptions, ReplayOptions } from './reader-options';
import { InternalStoreCollection } from './records/debug-views';
import { TournamentDump } from './records/tournament-dump';
import { Transaction, TransactionChainValidation } from './records/transaction';
import { TournamentDatabase } from './tournament-database';
import { TournamentReader } from './tournament-reader';
import { TournamentStreams } from './tournament-streams';
import { validateTransactionChain } from './transaction-chain';

/**
 * The engine's face towards storage and synchronisation for one tournament:
 * its reader, streams and change handler; it rebuilds the tournament from its
 * transactions, cuts new ones for saving, reloads from a dump and makes dumps.
 * Needs the loaded engine (`await loadEngine()`). destroy() frees the
 * tournament's engine objects; every later use fails.
 */
export class PersistenceService {
    /** @internal The engine objects the tournament's manager and statistics share. */
    readonly session: EngineSession;
    readonly reader: TournamentReader;
    readonly streams: TournamentStreams;
    readonly changeHandler: ChangeHandler;

    constructor(
        readonly database: TournamentDatabase,
        options: PersistenceOptions = {},
    ) {
        const clock = options.timestampGenerator;
        const now = clock ? () => clock.now() : () => Date.now();
        this.session = database.open(
            (streamsEnabled) =>
                new EngineSession(
                    requireEngine(),
                    database.tournamentId,
                    streamsEnabled,
                    {
                        manualMode: options.manualMode,
                        transactionNumber: options.transactionNumber,
                        transactionTimestamp: options.transactionTimestamp,
                        internalId: options.internalId,
                    },
                    () => now(),
                ),
        );
        this.reader = new TournamentReader(this.session);
        this.streams = new TournamentStreams(this.session);
        this.changeHandler = new ChangeHandler(this.session);
    }

    /** Empties the store and resets the change handler, as for a new tournament. */
    init(): void {
        this.session.ask('persistence', 'init', []);
    }

    prepareTransaction(name: string): void {
        this.session.ask('persistence', 'prepareTransaction', [name]);
    }

    setStreamsEnabled(enabled: boolean): void {
        this.database.setStreamsEnabled(enabled);
    }

    getCurrentTransactionNumber(): number {
        return this.session.ask('persistence', 'getCurrentTransactionNumber', []);
    }

    /** Rebuilds the tournament from its whole log with streams off, then recalculates all standings. */
    loadTournament(transactions: Transaction[], force = false): Promise<void> {
        return this.session.later('persistence', 'loadTournament', [transactions, force]);
    }

    replayTransaction(transaction: Transaction, options: ReplayOptions = {}): Promise<boolean> {
        return this.changeHandler.replayTransaction(transaction, options);
    }

    replayTransactions(transactions: Transaction[], options: ReplayOptions = {}): Promise<void> {
        return this.changeHandler.replayTransactions(transactions, options);
    }

    validateTransactionChain(
        transactions: Transaction[],
        options: ChainValidationOptions = {},
    ): TransactionChainValidation {
        return validateTransactionChain(transactions, options);
    }

    /** Replaces the store with the dump and continues the log from its position; refused before anything changes. */
    reloadFromDump(dump: TournamentDump): void {
        this.session.ask('persistence', 'reloadFromDump', [dump]);
    }

    /** Pending changes are cut first, so the dump's log position covers all it holds. */
    dump(appVersion: string, sport: string): TournamentDump {
        return this.session.ask('persistence', 'dump', [appVersion, sport]);
    }

    /** The dump taken under the tournament's lock: never in the middle of a running operation. */
    dumpLocked(appVersion: string, sport: string): Promise<TournamentDump> {
        return this.session.later('persistence', 'dumpLocked', [appVersion, sport]);
    }

    /** For the developer tools: every collection of the in-memory store, read only. */
    getInternalStore(): InternalStoreCollection[] {
        return this.session.ask('persistence', 'getInternalStore', []);
    }

    /** The transactions made since the last collection, pending changes cut first. */
    createTransaction(): Transaction[] {
        return this.session.ask('persistence', 'createTransaction', []);
    }

    recalculateStandings(): Promise<void> {
        return this.session.later('persistence', 'recalculateStandings', []);
    }

    /** Ends every stream of the tournament and frees its engine objects. */
    destroy(): void {
        this.session.destroy();
    }
}
