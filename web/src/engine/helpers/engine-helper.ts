import { answerValue } from '../engine-answer';
import { requireEngine } from '../engine-module-loader';

/** One of the engine's page-wide helpers, answered at once. */
export function callHelper<T>(name: string, args: readonly unknown[]): T {
    return answerValue<T>(requireEngine().helper(name, JSON.stringify(args)));
}
