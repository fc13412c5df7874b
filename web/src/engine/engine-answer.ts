import { coreErrorOf } from './core-error';

/** What the engine tells about a failure: a CoreError's key and details, or any other error's text. */
interface EngineFailure {
    key?: string;
    details?: Record<string, unknown>;
    message: string;
}

type EngineAnswer =
    | { ok: true; value: unknown; complete?: undefined }
    | { ok: true; complete: true }
    | { ok: false; error: EngineFailure };

/** The error the engine reported, as the page throws it. */
export function failureToError(failure: EngineFailure): Error {
    return failure.key !== undefined ? coreErrorOf(failure.key, failure.details ?? {}) : new Error(failure.message);
}

export function parseAnswer(answerText: string): EngineAnswer {
    return JSON.parse(answerText) as EngineAnswer;
}

/** A stream's last word: {"ok": true, "complete": true}. */
export function isCompletion(answer: EngineAnswer): answer is { ok: true; complete: true } {
    return answer.ok && answer.complete === true;
}

/** The answer's value; a failure is thrown. */
export function answerValue<T>(answerText: string): T {
    const answer = parseAnswer(answerText);
    if (!answer.ok) throw failureToError(answer.error);
    return (answer as { value: T }).value;
}

/**
 * The value of a call whose answer may come later: `start` answers it at once, or "" and calls `done` with it.
 * A failure to start rejects like any other.
 */
export function settleAnswer<T>(start: (done: (answerText: string) => void) => string): Promise<T> {
    return new Promise<T>((resolve, reject) => {
        const done = (answerText: string) => {
            try {
                resolve(answerValue<T>(answerText));
            } catch (error) {
                reject(error);
            }
        };
        const now = start(done);
        if (now !== '') done(now);
    });
}
