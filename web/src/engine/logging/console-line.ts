import { LogRecord } from './log-record';

/** "hh:MM:ss LEVEL [Name]  " and the arguments, texts as they are, anything else as JSON. */
export function consoleLine(record: LogRecord): string {
    const time = record.meta.date.slice(11, 19);
    const name = record.meta.name ? ' ' + record.meta.name : '';
    const head = `${time} ${record.meta.logLevelName}${name} `;
    const texts = record.arguments.map((argument) => (typeof argument === 'string' ? argument : toText(argument)));
    return head + texts.join(' ');
}

function toText(value: unknown): string {
    return JSON.stringify(value) ?? String(value);
}
