import { TestBed } from '@angular/core/testing';

import { TournamentProcessorService } from '../data/export/tournament-processor.service';
import { provideDataForTests, silenceConsole, useFakeClock } from '../data/testing/data-test-providers';
import { storedChain } from '../data/testing/stored-rows';
import type { StoredTransaction } from '../data/tournament-store/stored-transaction';
import { TournamentDbService } from '../data/tournament-store/tournament-db.service';
import { UserDBService } from '../data/user-db/user-db.service';
import { AppDebugService } from './app-debug.service';

const START = Date.UTC(2025, 4, 1, 9);
const CUP = 'qor:DebugCup00001';

let store: TournamentDbService;
let debug: AppDebugService;
let processed: string[];
let logLines: string[];

const live = (rows: StoredTransaction[]) => rows.filter((row) => row.sync.deleted === 0).map((row) => row.number);

beforeEach(() => {
  useFakeClock();
  vi.setSystemTime(START);
  logLines = silenceConsole();
  processed = [];
  TestBed.configureTestingModule({
    providers: [
      ...provideDataForTests(),
      { provide: TournamentProcessorService, useValue: { processTournamentUpdate: async (id: string) => void processed.push(id) } },
      { provide: UserDBService, useValue: {} },
    ],
  });
  store = TestBed.inject(TournamentDbService);
  debug = TestBed.inject(AppDebugService);
});

afterEach(() => {
  TestBed.resetTestingModule();
  vi.useRealTimers();
  vi.restoreAllMocks();
});

describe('AppDebugService', () => {
  it('restores after a reset and a deletion only the deletion: the reset rows stay deleted', async () => {
    await store.saveTournament(CUP, storedChain('m', 'a', 0, 5, undefined, CUP));
    vi.setSystemTime(START + 1_000);
    await store.deleteTransactionAfter(CUP, 3);
    vi.setSystemTime(START + 2_000);
    await store.deleteAllTransactions(CUP);
    expect((await debug.getRemovedTournaments()).map((row) => row.tournamentId)).toEqual([CUP]);

    await debug.restoreTournament(CUP);
    expect(live(await store.getTransactions(CUP, { includeDeleted: true }))).toEqual([0, 1, 2, 3]);
    expect(await debug.getRemovedTournaments()).toEqual([]);
  });

  it('lists the removed tournaments with the newest tournament first', async () => {
    const made = [
      ['qor:Older000000001', 1_000],
      ['qor:Newer000000001', 9_000],
      ['qor:Middle00000001', 5_000],
    ] as const;
    for (const [id, age] of made) {
      const rows = storedChain('m', 'x', 0, 1, undefined, id).map((row) => ({ ...row, timestamp: START + age }));
      await store.saveTournament(id, rows);
      await store.deleteAllTransactions(id);
    }
    expect((await debug.getRemovedTournaments()).map((row) => row.tournamentId)).toEqual([
      'qor:Newer000000001',
      'qor:Middle00000001',
      'qor:Older000000001',
    ]);
  });

  it('leaves a correct chain untouched and rewrites only the broken links with a new revision', async () => {
    await store.saveTournament(CUP, storedChain('m', 'a', 0, 3, undefined, CUP));
    const correct = await store.getTransactions(CUP);
    await debug.fixTournament(CUP);
    expect((await store.getTransactions(CUP)).map((row) => row._rev)).toEqual(correct.map((row) => row._rev));

    await store.updateTransaction(correct[2]._id, { ...correct[2], basedOn: 'elsewhere' });
    const broken = await store.getTransactions(CUP);
    await debug.fixTournament(CUP);
    const fixed = await store.getTransactions(CUP);
    expect(fixed.map((row) => row.basedOn)).toEqual([undefined, 'a0', 'a1', 'a2']);
    expect(fixed.map((row, index) => row._rev === broken[index]._rev)).toEqual([true, true, false, true]);
    expect(logLines.some((line) => line.includes('fixing') && line.includes(correct[2]._id))).toBe(true);
  });

  it('says so when the tournament to fix has no rows', async () => {
    await debug.fixTournament('qor:NOd9svZEQ6sM9');
    expect(logLines.some((line) => line.includes('not found'))).toBe(true);
  });

  it('rebuilds the list row of every stored tournament', async () => {
    await store.saveTournament(CUP, storedChain('m', 'a', 0, 1, undefined, CUP));
    await debug.recalculateMeta();
    expect(processed).toEqual([CUP]);
  });
});
