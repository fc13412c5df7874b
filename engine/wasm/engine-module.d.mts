// Typings of the engine module. Every call takes its arguments as the JSON
// text of a list and answers with the JSON text of
//   {"ok": true, "value": ...} or {"ok": false, "error": {"key"?, "details"?, "message"}};
// streams tell their listener the same texts, and {"ok": true, "complete": true} at their end.

export interface EngineHost {
  /** Calls fireTimer(id) after delayMs. */
  setTimer(id: number, delayMs: number): void;
  clearTimer(id: number): void;
  randomBytes(count: number): Uint8Array;
  /** An engine log record: {"arguments": [...], "meta": {...}}. */
  log(recordText: string): void;
}

/** A call's answer text, or "" when it comes later through the callback. */
export type AnswerNow = string;

export interface EngineSession {
  /** "" when made, else the failure text. */
  openError(): string;
  call(
    target: 'persistence' | 'reader' | 'statistics',
    name: string,
    argumentsText: string,
    later: (answerText: string) => void,
  ): AnswerNow;
  manage(tournamentId: string, name: string, argumentsText: string, later: (answerText: string) => void): AnswerNow;
  /** A number for unsubscribe; 0 when the stream could not start (the listener was told why). */
  subscribe(name: string, argumentsText: string, listener: (answerText: string) => void): number;
  unsubscribe(subscription: number): void;
  close(): void;
  /** Frees the native object. */
  delete(): void;
}

export interface EngineSessionConstructor {
  new (tournamentId: string, streamsEnabled: boolean, optionsText: string, now: () => number): EngineSession;
}

export interface EngineModule {
  EngineSession: EngineSessionConstructor;
  /** Once per page, before the first session. */
  installHost(host: EngineHost): string;
  fireTimer(id: number): void;
  helper(name: string, argumentsText: string): string;
  HEAP8: Int8Array;
}

declare function createEngineModule(overrides?: Record<string, unknown>): Promise<EngineModule>;
export default createEngineModule;
