import type { EngineSession } from './engine-session';
import { ReplayOptions } from './reader-options';
import { Transaction } from './records/transaction';

/** The tournament's transactions: those cut since the last collection, the whole log, and replay. */
export class ChangeHandler {
    constructor(private readonly session: EngineSession) {}

    /** The transactions cut since the last collection; with clear they are collected. */
    getNewTransactions(clear: boolean): Transaction[] {
        return this.session.ask('persistence', 'getNewTransactions', [clear]);
    }

    getTransactionLog(): Transaction[] {
        return this.session.ask('persistence', 'getTransactionLog', []);
    }

    /** Under the tournament's lock: true when applied, false when skipped as already held. */
    replayTransaction(transaction: Transaction, options: ReplayOptions = {}): Promise<boolean> {
        return this.session.later('persistence', 'replayTransaction', [transaction, options]);
    }

    /** One after the other in the given order; the first failure ends the rest. */
    replayTransactions(transactions: Transaction[], options: ReplayOptions = {}): Promise<void> {
        return this.session.later('persistence', 'replayTransactions', [transactions, options]);
    }
}
