import { toDisplayName } from './display-name';
import { DEFAULT_MIN_LOG_LEVEL, toMinLevel } from './log-level';
import { LogRecord, LogTransport } from './log-record';
import { deliver, Logger } from './logger';

/** Where level changes go besides the page's loggers: the engine module once it is loaded. */
export type EngineLogLevelSink = (levelName: string) => void;

/**
 * The web application's one logger factory: a root (minimum level info) and
 * one sub-logger per display name, which copies the root's level and
 * transports when it is made. The engine's records reach the same transports;
 * the engine has already printed their console line.
 *
 *     private readonly log = LoggerFactory.get('TournamentService');
 */
export class LoggerFactory {
    private static rootLogger = new Logger('', DEFAULT_MIN_LOG_LEVEL, []);
    private static readonly loggers = new Map<string, Logger>();
    private static levelName = 'info';
    private static engineSink: EngineLogLevelSink | undefined;

    private constructor() {}

    static root(): Logger {
        return LoggerFactory.rootLogger;
    }

    /** The sub-logger of toDisplayName(name); names that cut to the same display name share it. */
    static get(name: string): Logger {
        const displayName = toDisplayName(name);
        let logger = LoggerFactory.loggers.get(displayName);
        if (!logger) {
            const root = LoggerFactory.rootLogger;
            logger = new Logger(displayName, root.minLevel, root.transportList());
            LoggerFactory.loggers.set(displayName, logger);
        }
        return logger;
    }

    /** Adds the transport to the root and every existing sub-logger; later sub-loggers take it from the root. */
    static attachTransport(transport: LogTransport): void {
        LoggerFactory.rootLogger.attachTransport(transport);
        for (const logger of LoggerFactory.loggers.values()) logger.attachTransport(transport);
    }

    /** Takes the transport off every logger again. */
    static detachTransport(transport: LogTransport): void {
        LoggerFactory.rootLogger.detachTransport(transport);
        for (const logger of LoggerFactory.loggers.values()) logger.detachTransport(transport);
    }

    /** Sets the minimum of every logger, the engine's included, and returns it; an unknown name uses info. */
    static setLogLevel(levelName = 'info'): number {
        const known = toMinLevel(levelName);
        const minLevel = known ?? DEFAULT_MIN_LOG_LEVEL;
        LoggerFactory.levelName = known === undefined ? 'info' : levelName;
        LoggerFactory.rootLogger.minLevel = minLevel;
        for (const logger of LoggerFactory.loggers.values()) logger.minLevel = minLevel;
        LoggerFactory.engineSink?.(LoggerFactory.levelName);
        if (known === undefined) LoggerFactory.rootLogger.error(`Invalid log level ${levelName}`);
        return minLevel;
    }

    static toDisplayName(name: string): string {
        return toDisplayName(name);
    }

    static toMinLevel(levelName: string): number | undefined {
        return toMinLevel(levelName);
    }

    /** The engine module follows the page's level from now on. */
    static connectEngine(sink: EngineLogLevelSink): void {
        LoggerFactory.engineSink = sink;
        sink(LoggerFactory.levelName);
    }

    /** An engine record, masked and printed by the engine: only the transports get it. */
    static receiveEngineRecord(record: LogRecord): void {
        const logger = record.meta.name ? LoggerFactory.loggers.get(record.meta.name) : undefined;
        deliver((logger ?? LoggerFactory.rootLogger).transportList(), record);
    }
}
