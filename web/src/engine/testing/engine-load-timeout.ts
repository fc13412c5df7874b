// Decoding and compiling the engine module takes seconds when many test files load it at once.
export const ENGINE_LOAD_TIMEOUT_MS = 60_000;
