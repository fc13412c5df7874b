import { jsonTextWithoutCycles } from './json-text';

/**
 * The text of a log call's arguments. A first argument that is a text is a
 * format: "%s" takes the next argument as text, "%d" as a number, "%j" as
 * JSON, "%%" is a percent sign; arguments left over follow, each after one
 * space. Otherwise all arguments' texts joined by single spaces.
 */
export function formatLogMessage(args: readonly unknown[]): string {
  if (args.length <= 1) return args.length === 0 ? '' : textForm(args[0]);
  const [format, ...rest] = args;
  if (typeof format !== 'string') return args.map(textForm).join(' ');
  let used = 0;
  const formatted = !format.includes('%') ? format : format.replace(/%[sdj%]/g, (placeholder) => {
    if (placeholder === '%%') return '%';
    if (used >= rest.length) return placeholder;
    const value = rest[used++];
    if (placeholder === '%s') return textForm(value);
    if (placeholder === '%d') return String(Number(value));
    return jsonOrCircular(value);
  });
  return [formatted, ...rest.slice(used).map(textForm)].join(' ');
}

/** How one value reads in a log message. */
export function textForm(value: unknown): string {
  if (value === null) return 'null';
  if (value === undefined) return 'undefined';
  if (typeof value === 'string') return value;
  if (typeof value === 'number' || typeof value === 'boolean' || typeof value === 'bigint') return String(value);
  if (value instanceof Error) return `${value.name}: ${value.message}${value.stack ? `\n${value.stack}` : ''}`;
  try {
    return JSON.stringify(value, null, 2) ?? String(value);
  } catch {
    try {
      return jsonTextWithoutCycles(value, 2) ?? String(value);
    } catch {
      return String(value);
    }
  }
}

function jsonOrCircular(value: unknown): string {
  try {
    return String(JSON.stringify(value));
  } catch {
    return '[Circular]';
  }
}
