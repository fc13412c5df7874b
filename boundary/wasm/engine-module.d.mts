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
    target: 'persistence' | 'reader' | 'statistics' | 'seeding',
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

/** The page-wide helpers of `EngineModule.helper`, answered at once. */
export type EngineHelperName =
  | 'createId'
  | 'randomId'
  | 'hashObject'
  | 'assignHash'
  | 'hashString'
  | 'entryKey'
  | 'splitPersonName'
  | 'toSlug'
  | 'errorToMessage'
  | 'validateTransactionChain'
  | 'completeStageOptions'
  | 'getAvailableColumns'
  /** (mode, stage options, stored columns): the stored columns that are available, the first flagged `main`. */
  | 'getSelectedColumns'
  /** (mode, stage options, stored columns): every available column, with its stored choice or neither. */
  | 'listAllColumns'
  /** (rows, standings configuration, selected columns): the rows in standings order. */
  | 'sortStandings'
  /** (round ids in storage order): {winnerBracket, loserBracket}; the unused third-place level is null. */
  | 'roundsToBrackets'
  /** (encounters): the match points a result box shows, [left, right] with a missing score null, or null. */
  | 'matchPoints'
  /** (encounters, stage options): one encounter per configuration at least, each padded with empty sets. */
  /** (lists): the first item of every list, then the second of every list, and so on. */
  | 'interleave'
  | 'padEncounters'
  /** (stage options): the match configurations a result is entered for, the default one when the options name none. */
  | 'matchConfigurations'
  /** (sets of one encounter, match configuration): 1 another set is needed, -1 one set too many, 0 they fit. */
  | 'encounterInputState'
  /** (encounters, strict, stage options): whether the result may mark its match played. */
  | 'isValidResult'
  /** (mode): the mode's static flags, entry types and bucket categories; an unknown mode fails. */
  | 'modeConfig'
  /** (mode): "qualifying", "elimination" or "poules"; an unknown mode fails. */
  | 'modeCategory'
  /** (text): the text in lower case by the engine's Unicode rule. */
  | 'toLowerCase'
  /** (document of the previous generation): {name, transaction}, converted as finished; only through helperLater. */
  | 'importLegacyDocument'
  /** (n): whether n entries fill poules of 3 and 4. */
  | 'isValidPouleCount'
  /** (count): the size of every poule the snake makes of count entries. */
  | 'calculatePouleSizes'
  /** (items in rank order): the poules the snake deals them into; an impossible count fails. */
  | 'snakeDistribution'
  /** (index): "A", "B", "C" ... */
  | 'pouleName'
  /** (entry ids of one poule): its first-round seed. */
  | 'createPouleSeed'
  /** (items, groups, consume): {items, groups}, each item to the group with the fewest members. */
  | 'addOrderedTeamsToGroups'
  /** (groups): every member dealt again at random by the page's random source. */
  | 'shuffleGroups'
  | 'toDisplayName'
  | 'setLogLevel'
  | 'setProduction';

export interface EngineModule {
  EngineSession: EngineSessionConstructor;
  /** Once per page, before the first session. */
  installHost(host: EngineHost): string;
  fireTimer(id: number): void;
  helper(name: EngineHelperName, argumentsText: string): string;
  /** A helper whose answer may come later: as `helper`, or "" and the answer through the callback. */
  helperLater(name: EngineHelperName, argumentsText: string, later: (answerText: string) => void): AnswerNow;
  HEAP8: Int8Array;
}

declare function createEngineModule(overrides?: Record<string, unknown>): Promise<EngineModule>;
export default createEngineModule;
