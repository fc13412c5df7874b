import { TestBed } from '@angular/core/testing';
import { IDBFactory, IDBKeyRange } from 'fake-indexeddb';

import type { LogRecord } from '../../engine/logging/log-record';
import { LoggerFactory } from '../../engine/logging/logger-factory';
import { INDEXED_DB, type IndexedDbDependencies } from '../indexed-db';
import { useFakeClock } from '../testing/data-test-providers';
import { DatabaseLogTransport } from './database-log-transport';
import type { LogEntry } from './log-entry';
import { FAILED_LOGS_KEY, LogStorageService } from './log-storage.service';

const START = Date.UTC(2025, 2, 1, 9);

/** An IndexedDB whose every open fails: the database cannot be written. */
const brokenIndexedDb = {
  indexedDB: {
    open: () => {
      throw new Error('storage switched off');
    },
  },
  IDBKeyRange,
} as unknown as IndexedDbDependencies;

let working: IndexedDbDependencies;

function startLogs(indexedDb: IndexedDbDependencies = working): LogStorageService {
  TestBed.resetTestingModule();
  TestBed.configureTestingModule({ providers: [{ provide: INDEXED_DB, useValue: indexedDb }] });
  return TestBed.inject(LogStorageService);
}

function addEntries(logs: LogStorageService, count: number, timestampStep = 1): void {
  for (let index = 0; index < count; index++) {
    vi.setSystemTime(START + index * timestampStep);
    logs.addLog('info', `entry ${index}`, { 0: `entry ${index}` }, '[Test]', [`entry ${index}`]);
  }
}

const failedLogs = (): LogEntry[] => JSON.parse(localStorage.getItem(FAILED_LOGS_KEY) ?? '[]') as LogEntry[];

beforeEach(() => {
  useFakeClock();
  vi.setSystemTime(START);
  vi.spyOn(console, 'log').mockImplementation(() => undefined);
  vi.spyOn(console, 'warn').mockImplementation(() => undefined);
  vi.spyOn(console, 'error').mockImplementation(() => undefined);
  working = { indexedDB: new IDBFactory(), IDBKeyRange };
});

afterEach(() => {
  TestBed.resetTestingModule();
  localStorage.clear();
  vi.useRealTimers();
  vi.restoreAllMocks();
});

describe('LogStorageService', () => {
  it('writes what was logged once a second, in one batch', async () => {
    const logs = startLogs();
    addEntries(logs, 3);
    expect(await logs.getLogCount()).toBe(0);
    await vi.advanceTimersByTimeAsync(1_000);
    await vi.waitFor(async () => expect(await logs.getLogCount()).toBe(3));
    expect((await logs.exportLogs()).map((entry) => entry.message)).toEqual(['entry 0', 'entry 1', 'entry 2']);
  });

  it('keeps the newest 5,000 of 5,001 entries', async () => {
    const logs = startLogs();
    addEntries(logs, 5_001);
    await logs.flush();
    expect(await logs.getLogCount()).toBe(5_000);
    const kept = await logs.exportLogs();
    expect(kept.some((entry) => entry.message === 'entry 0')).toBe(false);
    expect(console.log).toHaveBeenCalledWith('Rolling log: Deleted 1 oldest log entries');
  });

  it('keeps the older entries that share the boundary time', async () => {
    const logs = startLogs();
    logs.configure({ maxLogEntries: 3 });
    for (const offset of [0, 1, 1, 2, 3]) {
      vi.setSystemTime(START + offset);
      logs.addLog('info', `at ${offset}`, {}, undefined, []);
    }
    await logs.flush();
    expect((await logs.exportLogs()).map((entry) => entry.timestamp - START).sort()).toEqual([1, 1, 2, 3]);
  });

  it('stores arguments the database cannot clone as JSON values', async () => {
    const logs = startLogs();
    const loop: Record<string, unknown> = { name: 'loop', call: () => 1 };
    loop['self'] = loop;
    logs.addLog('warn', 'odd', { 0: loop }, '[Test]', [loop]);
    await logs.flush();
    const [entry] = await logs.exportLogs();
    expect(entry.argumentsArray).toEqual([{ name: 'loop', self: '[Circular]' }]);
  });

  it('keeps the newest 1,000 entries in localStorage while the database fails, and writes them at the next start', async () => {
    const broken = startLogs(brokenIndexedDb);
    addEntries(broken, 700);
    await broken.flush();
    addEntries(broken, 700);
    await broken.flush();
    expect(failedLogs().length).toBe(1_000);
    expect(console.log).toHaveBeenCalledWith('Saved 700 logs to localStorage (total: 1000)');
    expect(console.error).toHaveBeenCalledWith('Failed to save logs to database:', expect.anything());

    const restarted = startLogs(brokenIndexedDb);
    await vi.advanceTimersByTimeAsync(0);
    expect(console.warn).toHaveBeenCalledWith('LocalStorage retry failed, will try again later:', expect.anything());
    expect(failedLogs().length).toBe(1_000);
    expect(await restarted.exportLogs()).toEqual([]);

    const repaired = startLogs();
    await vi.waitFor(() => expect(localStorage.getItem(FAILED_LOGS_KEY)).toBeNull());
    expect(await repaired.getLogCount()).toBe(1_000);
  });

  it('also keeps the pending entries in localStorage when the page is hidden for good', async () => {
    const logs = startLogs();
    addEntries(logs, 2);
    dispatchEvent(new Event('pagehide'));
    expect(failedLogs().map((entry) => entry.message)).toEqual(['entry 0', 'entry 1']);
    await vi.waitFor(async () => expect(await logs.getLogCount()).toBe(2));
  });

  it('writes the pending entries when it ends', async () => {
    addEntries(startLogs(), 1);
    const next = startLogs();
    await vi.waitFor(async () => expect(await next.getLogCount()).toBe(1));
  });

  it('exports the database, then localStorage, then the pending entries, and as text', async () => {
    const logs = startLogs();
    addEntries(logs, 1);
    await logs.flush();
    const waiting = { _id: 'waiting', level: 'error', message: 'waiting', timestamp: START, argumentsArray: [1] };
    localStorage.setItem(FAILED_LOGS_KEY, JSON.stringify([waiting]));
    logs.addLog('debug', 'pending', {}, undefined, []);

    expect((await logs.exportLogs()).map((entry) => entry.message)).toEqual(['entry 0', 'waiting', 'pending']);
    expect(await logs.exportLogsAsText()).toBe(
      [
        '2025-03-01 10:00:00 - INFO [Test] entry 0',
        '2025-03-01 10:00:00 - ERROR  waitingArguments:\n [1]',
        '2025-03-01 10:00:00 - DEBUG  pending',
      ].join('\n'),
    );
  });
});

describe('DatabaseLogTransport', () => {
  let logs: LogStorageService;
  let transport: DatabaseLogTransport;

  beforeEach(() => {
    logs = startLogs();
    transport = TestBed.inject(DatabaseLogTransport);
  });

  it('turns a record of the page logger into an entry', async () => {
    transport.attach();
    transport.attach();
    LoggerFactory.get('TournamentDbService').warn('Saved %d rows', 3, { id: 'qor:Cup' });
    const next = startLogs();
    LoggerFactory.get('TournamentDbService').warn('after the end');

    await vi.waitFor(async () => expect(await next.getLogCount()).toBe(1));
    const [entry] = await next.exportLogs();
    expect(entry).toMatchObject({
      level: 'warn',
      message: 'Saved 3 rows {\n  "id": "qor:Cup"\n}',
      loggerName: '[TournamentDbService]',
      argumentsArray: ['Saved %d rows', 3, { id: 'qor:Cup' }],
      meta: { 0: 'Saved %d rows', 1: 3, 2: { id: 'qor:Cup' }, runtime: 'web' },
    });
    expect(entry.meta['date']).toBe(new Date(START).toISOString());
    expect((await next.exportLogs()).length).toBe(1);
  });

  it('skips a record without metadata with a warning, and never throws', async () => {
    transport.write({ arguments: ['no meta'] } as unknown as LogRecord);
    expect(console.warn).toHaveBeenCalledWith('DatabaseLogTransport: No metadata found in log object');
    transport.write(null as unknown as LogRecord);
    expect(console.error).toHaveBeenCalledWith('DatabaseLogTransport error:', expect.any(TypeError));
    expect(await logs.exportLogs()).toEqual([]);
  });

  it('writes info for a record without a level name', async () => {
    transport.write({ arguments: ['quiet'], meta: { name: '', runtime: 'wasm', date: 'd' } } as unknown as LogRecord);
    expect((await logs.exportLogs()).map((entry) => [entry.level, entry.loggerName])).toEqual([['info', undefined]]);
  });
});
