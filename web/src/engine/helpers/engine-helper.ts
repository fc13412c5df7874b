import { answerValue } from '../engine-answer';
import { requireEngine } from '../engine-module-loader';
import type { EngineHelperName } from '../native/engine-module.mjs';

/** One of the engine's page-wide helpers, answered at once. */
export function callHelper<T>(name: EngineHelperName, args: readonly unknown[]): T {
    return answerValue<T>(requireEngine().helper(name, JSON.stringify(args)));
}
