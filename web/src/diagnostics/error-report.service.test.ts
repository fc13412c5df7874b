import { TestBed } from '@angular/core/testing';

import { LastErrorService } from '../app/errors/last-error.service';
import { INDEXED_DB } from '../data/indexed-db';
import { useFakeClock } from '../data/testing/data-test-providers';
import { ErrorReportService } from './error-report.service';
import { ANNA, answerUpload, backend, DUMP, type ReportSources, setUpReportTestBed, unzipped } from './testing/error-report-test-bed';

const ENVIRONMENT_FIELDS = [
  'appName',
  'appVersion',
  'buildNumber',
  'buildTime',
  'sport',
  'featureFlags',
  'devMode',
  'language',
  'url',
  'fullUrl',
  'userAgent',
  'platform',
  'os',
  'screen',
  'online',
  'displayMode',
  'machineId',
  'sync',
  'userSettings',
  'indexedDb',
  'hasTournamentDump',
  'timestamp',
  'timezone',
];

let sources: ReportSources;
let service: ErrorReportService;

beforeEach(() => {
  sources = setUpReportTestBed();
  service = TestBed.inject(ErrorReportService);
});

afterEach(() => {
  backend().verify();
  TestBed.resetTestingModule();
  vi.useRealTimers();
  vi.restoreAllMocks();
});

describe('ErrorReportService', () => {
  it('collects the environment with its fields in order, without user or tournament when signed out', async () => {
    const { environment, logs, dump } = await service.collect(true);
    expect(Object.keys(environment)).toEqual(ENVIRONMENT_FIELDS);
    expect(environment).toMatchObject({
      appName: 'Brackora 3',
      appVersion: '3.0.0+9',
      buildNumber: 9,
      language: 'en',
      url: '/',
      hasTournamentDump: false,
      sync: { isSyncing: false, lastFullSync: null },
      userSettings: { loaded: true, settings: { enabledPlayerDatabases: ['local'] } },
      indexedDb: [],
    });
    expect(logs).toBe('line 1\nline 2');
    expect(dump).toBeUndefined();
  });

  it('adds the user, the included tournament and the last error in their places', async () => {
    sources.user.set(ANNA);
    sources.tournament.tournamentId = 'qor:spring';
    TestBed.inject(LastErrorService).record(new Error('boom'), 'boom');
    const { environment, dump } = await service.collect(true);
    const keys = Object.keys(environment);
    expect(keys.slice(keys.indexOf('machineId'), keys.indexOf('machineId') + 2)).toEqual(['machineId', 'user']);
    expect(keys.slice(-6)).toEqual(['indexedDb', 'tournamentId', 'hasTournamentDump', 'lastError', 'timestamp', 'timezone']);
    expect(environment).toMatchObject({ user: ANNA, tournamentId: 'qor:spring', hasTournamentDump: true });
    expect(environment.lastError).toMatchObject({ name: 'Error', message: 'boom' });
    expect(dump).toEqual(DUMP);
    expect(sources.exportDatabaseDump).toHaveBeenCalledWith('qor:spring');

    const without = await service.collect(false);
    expect(without.environment.tournamentId).toBeUndefined();
    expect(without.environment.hasTournamentDump).toBe(false);
  });

  it('scrubs secrets from the environment and the log before anything leaves', async () => {
    const jwt = 'eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiJ4In0.abc_DEF-123';
    sources.logs.text = `Logged in {"apiToken":"qor_live_1"} with ${jwt}`;
    sources.user.set({ ...ANNA, username: jwt });
    const { environment, logs } = await service.collect(false);
    expect(logs).toBe('Logged in {"apiToken":"[***]"} with [***]');
    expect(environment.user?.username).toBe('[***]');
    expect(environment.fullUrl).not.toMatch(/[?#]/);
  });

  it('still completes when a database hangs, listing it as timed out after 3000 ms', async () => {
    const factory = TestBed.inject(INDEXED_DB).indexedDB as IDBFactory;
    const listing = factory.databases.bind(factory);
    factory.databases = async () => [...(await listing()), { name: 'stuck', version: 1 }];
    const open = factory.open.bind(factory);
    factory.open = ((name: string) => (name === 'stuck' ? ({} as IDBOpenDBRequest) : open(name))) as typeof factory.open;
    useFakeClock();
    const collected = service.collect(false);
    await vi.advanceTimersByTimeAsync(3_000);
    expect((await collected).environment.indexedDb).toEqual([
      { name: 'stuck', version: 1, stores: [], error: 'timed out after 3000ms' },
    ]);
  });

  describe('delivery', () => {
    it('saves a signed-out report locally as a ZIP of three members, never uploading it', async () => {
      expect(await service.submit('  Nothing works.  ', true)).toEqual({ kind: 'downloaded', uploadFailed: false });
      const [download] = sources.downloads;
      expect(download.name).toMatch(/^\d{4}-\d{2}-\d{2}-brackora_3-report\.zip$/);
      const members = await unzipped(download.blob);
      expect(Object.keys(members)).toEqual(['description.txt', 'environment.json', 'logs.txt']);
      expect(members['description.txt']).toBe('Nothing works.');
      expect(members['environment.json']).toMatch(/^\{\n {2}"appName": "Brackora 3",/);
    });

    it.each([
      ['with a ticket', { reportId: 'r1', ticketNumber: 'QOR-1001' }],
      ['without a ticket', { reportId: 'r2' }],
    ])('uploads a signed-in report %s', async (_, answer) => {
      sources.user.set(ANNA);
      sources.tournament.tournamentId = 'qor:spring';
      const outcome = service.submit('The draw is wrong.', true);
      const form = await answerUpload(answer);
      expect(await outcome).toEqual({ kind: 'uploaded', result: answer });
      expect([...form.keys()]).toEqual([
        'description',
        'email',
        'language',
        'sport',
        'appVersion',
        'tournamentId',
        'environment',
        'file',
      ]);
      expect(form.get('email')).toBe('anna@example.org');
      expect(form.get('tournamentId')).toBe('qor:spring');
      expect(JSON.parse(form.get('environment') as string)).toMatchObject({ tournamentId: 'qor:spring' });
      const file = form.get('file') as File;
      expect(file.name).toBe('report.zip');
      const members = await unzipped(file);
      expect(Object.keys(members)).toEqual(['description.txt', 'environment.json', 'logs.txt', 'tournament-dump.json']);
      expect(members['tournament-dump.json']).toBe(JSON.stringify(DUMP));
      expect(sources.downloads).toEqual([]);
    });

    it.each([
      ['a failed upload', { message: 'down' }, 500],
      ['an answer without report id', { ticketNumber: 'QOR-1' }, 200],
    ])('saves the report locally after %s and says so', async (_, answer, status) => {
      sources.user.set(ANNA);
      const outcome = service.submit('The draw is wrong.', false);
      const form = await answerUpload(answer, status);
      expect(form.has('tournamentId')).toBe(false);
      expect(await outcome).toEqual({ kind: 'downloaded', uploadFailed: true });
      expect(sources.downloads).toHaveLength(1);
    });

    it('shares the file where the platform takes it, and saves it when sharing fails', async () => {
      const share = vi.fn(async () => undefined);
      Object.assign(navigator, { canShare: () => true, share });
      try {
        expect(await service.submit('It crashed again.', false)).toEqual({ kind: 'shared', uploadFailed: false });
        expect(share).toHaveBeenCalledWith({ files: [expect.any(File)], title: 'Report a problem' });
        share.mockRejectedValueOnce(new DOMException('cancelled', 'AbortError'));
        expect(await service.submit('It crashed again.', false)).toEqual({ kind: 'downloaded', uploadFailed: false });
      } finally {
        Object.assign(navigator, { canShare: undefined, share: undefined });
      }
    });
  });
});
