// The engine as the web application uses it. Load it once (`await loadEngine()`),
// then make the tournament's objects:
//     const persistence = new PersistenceService(new TournamentDatabase(id), { timestampGenerator });
//     const manager = new TournamentManager(id, persistence);
export { ChangeHandler } from './change-handler';
export * from './core-error';
export { loadEngine } from './engine-module-loader';
export { entryKey } from './helpers/entry-key';
export { errorToMessage } from './helpers/error-to-message';
export { HashUtil } from './helpers/hash-util';
export { createId, randomIdGenerator } from './helpers/ids';
export { interleave } from './helpers/interleave';
export { matchPoints, type MatchPoints } from './helpers/match-points';
export {
    encounterInputState,
    isValidResult,
    matchConfigurations,
    padEncounters,
    type EncounterInputState,
} from './helpers/result-entry';
export {
    addOrderedTeamsToGroups,
    calculatePouleSizes,
    createPouleSeed,
    isValidPouleCount,
    pouleName,
    shuffleGroups,
    snakeDistribution,
} from './helpers/poule-layout';
export { modeCategory, modeConfig, type ModeCapabilities, type ModeCategory } from './helpers/mode-config';
export { roundsToBrackets, type DoubleEliminationLevels } from './helpers/rounds-to-brackets';
export { splitPersonName, type PersonName } from './helpers/split-person-name';
export { getSelectedColumns, listAllColumns, sortStandings } from './helpers/standings-columns';
export { toLowerCase } from './helpers/to-lower-case';
export { toSlug } from './helpers/to-slug';
export { LOG_LEVEL_NAMES, type LogLevelName } from './logging/log-level';
export type { LogMeta, LogRecord, LogTransport } from './logging/log-record';
export { Logger } from './logging/logger';
export { LoggerFactory } from './logging/logger-factory';
export type { PersistenceOptions, TimestampGenerator } from './persistence-options';
export { PersistenceService } from './persistence-service';
export { SeedingService, type SeedRequest, type SeedResult } from './seeding-service';
export type * from './reader-options';
export type * from './records/competition';
export * from './records/entries';
export type * from './records/group-seed';
export type * from './records/ids';
export type * from './records/json';
export type * from './records/match';
export type * from './records/reader-results';
export type * from './records/sport-xml';
export type * from './records/standings';
export type * from './records/states';
export type * from './records/statistics';
export type * from './records/tournament-dump';
export type * from './records/tournament-meta';
export type * from './records/transaction';
export type * from './records/venue';
export { TournamentDatabase } from './tournament-database';
export { TournamentManager } from './tournament-manager';
export { TournamentReader } from './tournament-reader';
export { TournamentStatisticsService } from './tournament-statistics-service';
export { TournamentStreams } from './tournament-streams';
export { validateTransactionChain } from './transaction-chain';
