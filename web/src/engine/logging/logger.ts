import { consoleLine } from './console-line';
import { LOG_LEVEL_NAMES, LogLevelName } from './log-level';
import { LogRecord, LogTransport } from './log-record';
import { maskSecrets } from './secret-masking';

const pageRuntime = 'web';

/** A named logger of the page. Made by LoggerFactory; keep the one it hands out. */
export class Logger {
    private readonly transports: LogTransport[];

    constructor(
        readonly name: string,
        public minLevel: number,
        transports: readonly LogTransport[],
    ) {
        this.transports = [...transports];
    }

    attachTransport(transport: LogTransport): void {
        this.transports.push(transport);
    }

    detachTransport(transport: LogTransport): void {
        const index = this.transports.indexOf(transport);
        if (index >= 0) this.transports.splice(index, 1);
    }

    transportList(): readonly LogTransport[] {
        return this.transports;
    }

    silly(...args: unknown[]): void {
        this.log('silly', args);
    }
    trace(...args: unknown[]): void {
        this.log('trace', args);
    }
    debug(...args: unknown[]): void {
        this.log('debug', args);
    }
    info(...args: unknown[]): void {
        this.log('info', args);
    }
    warn(...args: unknown[]): void {
        this.log('warn', args);
    }
    error(...args: unknown[]): void {
        this.log('error', args);
    }
    fatal(...args: unknown[]): void {
        this.log('fatal', args);
    }

    private log(level: LogLevelName, args: unknown[]): void {
        const levelId = LOG_LEVEL_NAMES.indexOf(level);
        if (levelId < this.minLevel) return;
        const record: LogRecord = {
            arguments: args.map((argument) => maskSecrets(argument instanceof Error ? argument.message : argument)),
            meta: {
                logLevelId: levelId,
                logLevelName: level.toUpperCase(),
                name: this.name,
                date: new Date().toISOString(),
                runtime: pageRuntime,
            },
        };
        writeToConsole(levelId, consoleLine(record));
        deliver(this.transports, record);
    }
}

/** Hands the record to every transport; one that throws does not stop the others. */
export function deliver(transports: readonly LogTransport[], record: LogRecord): void {
    for (const transport of transports) {
        try {
            transport(record);
        } catch (error) {
            console.error('Log transport failed', error);
        }
    }
}

function writeToConsole(levelId: number, line: string): void {
    if (levelId >= LOG_LEVEL_NAMES.indexOf('error')) console.error(line);
    else if (levelId === LOG_LEVEL_NAMES.indexOf('warn')) console.warn(line);
    else console.log(line);
}
