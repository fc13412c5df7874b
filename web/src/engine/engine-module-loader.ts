import { browserHost } from './browser-host';
import { answerValue } from './engine-answer';
import { LoggerFactory } from './logging/logger-factory';
import createEngineModule, { type EngineModule } from './native/engine-module.mjs';

/** What the start screen says when the module cannot be loaded; the application does not start. */
export const ENGINE_FAILED_MESSAGE = 'The tournament engine could not be loaded.';

let loading: Promise<EngineModule> | undefined;
let loaded: EngineModule | undefined;

/**
 * The page's one engine module, loaded and given its host on first call.
 * Every engine object of the page shares it, so operations on one tournament
 * wait for each other under one lock table. The facade's constructors and
 * helpers are synchronous and need it loaded: `await loadEngine()` first.
 */
export function loadEngine(): Promise<EngineModule> {
    loading ??= createEngineModule().then(
        (module) => {
            answerValue<null>(module.installHost(browserHost(module)));
            LoggerFactory.connectEngine((levelName) =>
                answerValue<number>(module.helper('setLogLevel', JSON.stringify([levelName]))),
            );
            loaded = module;
            return module;
        },
        (error: unknown) => {
            loading = undefined;
            throw error;
        },
    );
    return loading;
}

/** The loaded module; fails before loadEngine has finished. */
export function requireEngine(): EngineModule {
    if (!loaded) throw new Error('The engine module is not loaded yet: await loadEngine() first');
    return loaded;
}
