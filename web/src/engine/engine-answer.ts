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
