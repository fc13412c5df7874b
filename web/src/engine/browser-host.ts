import { LogRecord } from './logging/log-record';
import { LoggerFactory } from './logging/logger-factory';
import type { EngineHost, EngineModule } from './native/engine-module.mjs';

// getRandomValues refuses more than this many bytes at once.
const mostRandomBytesPerDraw = 65536;

/**
 * The page's side of the engine: timers through setTimeout and random bytes
 * through crypto.getRandomValues, both looked up when called so that fake
 * timers and test doubles drive them; engine log records go to the page's
 * log transports.
 */
export function browserHost(module: EngineModule): EngineHost {
    const timers = new Map<number, ReturnType<typeof setTimeout>>();
    return {
        setTimer(id, delayMs) {
            const handle = globalThis.setTimeout(() => {
                timers.delete(id);
                module.fireTimer(id);
            }, delayMs);
            timers.set(id, handle);
        },
        clearTimer(id) {
            const handle = timers.get(id);
            if (handle === undefined) return;
            globalThis.clearTimeout(handle);
            timers.delete(id);
        },
        randomBytes(count) {
            const bytes = new Uint8Array(count);
            for (let from = 0; from < count; from += mostRandomBytesPerDraw)
                globalThis.crypto.getRandomValues(bytes.subarray(from, Math.min(count, from + mostRandomBytesPerDraw)));
            return bytes;
        },
        log(recordText) {
            LoggerFactory.receiveEngineRecord(JSON.parse(recordText) as LogRecord);
        },
    };
}
