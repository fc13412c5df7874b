import type { LogEntry } from './log-entry';
import { logLine } from './log-line';
import { formatLogMessage } from './log-message';

describe('formatLogMessage', () => {
  const cycle: Record<string, unknown> = { name: 'loop' };
  cycle['self'] = cycle;
  const failure = new TypeError('bad value');
  failure.stack = 'TypeError: bad value\n    at check (check.ts:1:1)';

  it.each([
    ['no arguments', [], ''],
    ['one text, placeholders and all', ['100%% %s'], '100%% %s'],
    ['one number', [42], '42'],
    ['placeholders in order, an object left over', ['%s has %d points', 'Ann', '7', 'x', { a: 1 }], 'Ann has 7 points x {\n  "a": 1\n}'],
    ['a percent sign and a left-over argument', ['100%% done', 'now'], '100% done now'],
    ['a placeholder without an argument', ['%s and %d', 'one'], 'one and %d'],
    ['JSON', ['data: %j', { a: [1, 2] }], 'data: {"a":[1,2]}'],
    ['JSON of a cycle', ['data: %j', cycle], 'data: [Circular]'],
    ['a non-text first argument', [{ a: 1 }, 'b', null, undefined, true], '{\n  "a": 1\n} b null undefined true'],
    ['an error', ['failed:', failure], 'failed: TypeError: bad value\nTypeError: bad value\n    at check (check.ts:1:1)'],
    ['a cycle as text', ['cycle', cycle], 'cycle {\n  "name": "loop",\n  "self": "[Circular]"\n}'],
  ])('writes %s', (_, args, expected) => {
    expect(formatLogMessage(args)).toBe(expected);
  });
});

describe('logLine', () => {
  const entry = (level: string, timestamp: number): LogEntry => ({
    _id: 'id',
    timestamp,
    level,
    message: 'Saved',
    meta: { 0: 'Saved', runtime: 'web' },
    loggerName: '[TournamentDbService]',
    argumentsArray: ['Saved'],
  });

  it.each([
    ['winter', Date.UTC(2025, 0, 15, 23, 30, 5), '2025-01-16 00:30:05'],
    ['summer', Date.UTC(2025, 6, 1, 22, 0, 0), '2025-07-02 00:00:00'],
  ])('writes the time in Berlin in %s', (_, timestamp, time) => {
    expect(logLine(entry('info', timestamp))).toBe(`${time} - INFO [TournamentDbService] Saved`);
  });

  it('goes on with the arguments and metadata of a warning, without a separator', () => {
    expect(logLine(entry('warn', Date.UTC(2025, 0, 1, 12)))).toBe(
      '2025-01-01 13:00:00 - WARN [TournamentDbService] SavedArguments:\n ["Saved"]Meta:\n {"0":"Saved","runtime":"web"}',
    );
  });
});
