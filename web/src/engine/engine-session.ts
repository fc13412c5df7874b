import { Observable, Subscriber } from 'rxjs';

import { answerValue, failureToError, isCompletion, parseAnswer, settleAnswer } from './engine-answer';
import type { EngineModule, EngineSession as NativeSession } from './native/engine-module.mjs';
import { TournamentId } from './records/ids';

export type CallTarget = 'persistence' | 'reader' | 'statistics' | 'seeding';

/** What the engine takes of the persistence options; the clock goes separately. */
export interface SessionOptions {
    manualMode?: boolean;
    transactionNumber?: number;
    transactionTimestamp?: number;
    internalId?: string | null;
}

/**
 * One open tournament's engine objects as the page holds them: calls go in
 * as JSON lists and come back as values or thrown errors, streams as
 * Observables. destroy() ends every stream and frees the native objects;
 * any later use fails.
 */
export class EngineSession {
    private native: NativeSession | undefined;
    private readonly subscribers = new Map<number, Subscriber<unknown>>();

    constructor(
        engine: EngineModule,
        tournamentId: TournamentId,
        streamsEnabled: boolean,
        options: SessionOptions,
        now: () => number,
    ) {
        const native = new engine.EngineSession(tournamentId, streamsEnabled, JSON.stringify(options), now);
        const openError = native.openError();
        if (openError !== '') {
            native.delete();
            answerValue(openError);
        }
        this.native = native;
    }

    get destroyed(): boolean {
        return this.native === undefined;
    }

    /** A question the engine answers at once. */
    ask<T>(target: CallTarget, name: string, args: readonly unknown[]): T {
        const answer = this.require().call(target, name, JSON.stringify(args), () => undefined);
        return answerNow<T>(name, answer);
    }

    /** A call whose answer may come later. */
    later<T>(target: CallTarget, name: string, args: readonly unknown[]): Promise<T> {
        return settleAnswer((done) => this.require().call(target, name, JSON.stringify(args), done));
    }

    /** A TournamentManager operation; the engine's lock runs those of one tournament in call order. */
    manage<T>(tournamentId: TournamentId, name: string, args: readonly unknown[]): Promise<T> {
        return settleAnswer((done) => this.require().manage(tournamentId, name, JSON.stringify(args), done));
    }

    /** A TournamentManager question, answered at once. */
    manageNow<T>(tournamentId: TournamentId, name: string, args: readonly unknown[]): T {
        const answer = this.require().manage(tournamentId, name, JSON.stringify(args), () => undefined);
        return answerNow<T>(name, answer);
    }

    /** The engine stream of that name: every answer it gives, its end and its failure. */
    stream<T>(name: string, args: readonly unknown[]): Observable<T> {
        return new Observable<T>((subscriber) => {
            const native = this.require();
            const id = native.subscribe(name, JSON.stringify(args), (text) => tell(subscriber, text));
            if (id === 0) return undefined;
            this.subscribers.set(id, subscriber as Subscriber<unknown>);
            return () => {
                this.subscribers.delete(id);
                this.native?.unsubscribe(id);
            };
        });
    }

    /** Ends every stream, closes the engine objects and frees them. */
    destroy(): void {
        const native = this.native;
        if (!native) return;
        for (const subscriber of [...this.subscribers.values()]) subscriber.complete();
        native.close();
        native.delete();
        this.native = undefined;
    }

    private require(): NativeSession {
        if (!this.native) throw new Error("The tournament's engine objects were destroyed");
        return this.native;
    }
}

function answerNow<T>(name: string, answer: string): T {
    if (answer === '') throw new Error(`${name} did not answer at once`);
    return answerValue<T>(answer);
}


// Called from inside the engine: nothing may be thrown back into it.
function tell<T>(subscriber: Subscriber<T>, answerText: string): void {
    try {
        const answer = parseAnswer(answerText);
        if (!answer.ok) subscriber.error(failureToError(answer.error));
        else if (isCompletion(answer)) subscriber.complete();
        else subscriber.next(answer.value as T);
    } catch (error) {
        console.error('A stream observer failed', error);
    }
}
