import { TestBed } from '@angular/core/testing';

import type { TournamentMeta } from '../../engine/records/tournament-meta';
import type { Transaction } from '../../engine/records/transaction';
import { provideDataForTests, signInForTests, useFakeClock } from '../testing/data-test-providers';
import { DBService } from './db.service';
import { drawRevisions } from './revisions';
import type { StoredTransaction } from './stored-transaction';
import { TournamentDbService } from './tournament-db.service';

const CUP = 'qor:CupOfTheYear';
const START = Date.UTC(2025, 2, 1, 9);

function transaction(number: number, tournamentId = CUP): Transaction {
  const internalId = `${tournamentId.slice(4, 8)}${String(number).padStart(17, '0')}`;
  return {
    _id: `${tournamentId}:${String(number).padStart(10, '0')}:${internalId}`,
    tournamentId,
    timestamp: START - 1000 + number,
    changes: [{ change: 'UPDATE_TOURNAMENT', number }],
    format: 2,
    number,
    ...(number > 0 ? { basedOn: `${tournamentId.slice(4, 8)}${String(number - 1).padStart(17, '0')}` } : {}),
    name: 'UPDATE_TOURNAMENT',
    internalId,
  };
}

function log(count: number, tournamentId = CUP): Transaction[] {
  return Array.from({ length: count }, (_, number) => transaction(number, tournamentId));
}

const counter = (row: StoredTransaction) => Number(row._rev.split('-')[0]);
const numbers = (rows: StoredTransaction[]) => rows.map((row) => row.number);

function meta(hash = 'h1'): TournamentMeta {
  return {
    _id: CUP,
    name: 'Cup of the Year',
    sport: 'table_soccer',
    state: 'planned',
    disciplines: [],
    numPlayers: 0,
    numTeams: 0,
    ownerId: 'someone-else',
    startTime: '2025-03-01T09:00:00.000Z',
    endTime: null,
    createdAt: '2025-02-01T08:00:00.000Z',
    hash,
  };
}

let store: TournamentDbService;
let announced: string[];

function useStore(sport = 'table_soccer') {
  TestBed.configureTestingModule({ providers: provideDataForTests(sport) });
  store = TestBed.inject(TournamentDbService);
  announced = [];
  store.transactionsUpdated$.subscribe((id) => announced.push(`transactions ${id}`));
  store.metaUpdated$.subscribe((id) => announced.push(`meta ${id}`));
}

/** Everything in the open database, to show that a refused write changed nothing. */
async function contents() {
  const database = TestBed.inject(DBService).database;
  return { meta: await database.tournamentMeta.toArray(), rows: await database.tournamentTransactions.toArray() };
}

beforeEach(() => {
  useFakeClock();
  vi.setSystemTime(START);
  vi.spyOn(console, 'log').mockImplementation(() => undefined);
  vi.spyOn(console, 'error').mockImplementation(() => undefined);
  localStorage.setItem('qorsync_machine_id', 'machineAAAAAAAAAAAAAA');
  useStore();
});

afterEach(() => {
  TestBed.resetTestingModule();
  localStorage.clear();
  vi.useRealTimers();
  vi.restoreAllMocks();
});

describe('revisions', () => {
  it.each([
    ['no revision', 1, undefined],
    ['counter 7', 8, '7-0123abcd'],
    ['a counter that does not parse', 1, 'x-0123abcd'],
    ['no dash', 13, '12'],
  ])('after %s the counter is %i, with 64 random hex digits', async (_, expected, previous) => {
    const revisions = await drawRevisions(2);
    const first = revisions.createRevision(previous);
    const second = revisions.createRevision(previous);
    expect(first).toMatch(new RegExp(`^${expected}-[0-9a-f]{64}$`));
    expect(second.slice(-64)).not.toBe(first.slice(-64));
  });

  it('counts up when an appended _id is already stored, deleted or not', async () => {
    await store.saveTournament(CUP, log(2));
    const [again] = await store.saveTournament(CUP, [{ ...transaction(1), _rev: '1-carried' }]);
    expect(counter(again)).toBe(2);
    await store.deleteAllTransactions(CUP);
    const [afterDeletion] = await store.saveTournament(CUP, [transaction(1)]);
    expect(counter(afterDeletion)).toBe(4);
    expect(afterDeletion.sync.deleted).toBe(0);
  });
});

describe('TournamentDbService', () => {
  it('appends copies with a sync record of this user and machine, and announces each row', async () => {
    vi.setSystemTime(START + 5);
    const stored = await store.saveTournament(CUP, log(2));

    expect(Object.keys(stored[0]).slice(-2)).toEqual(['_rev', 'sync']);
    expect(stored.map((row) => row.sync)).toEqual([
      { timestamp: START + 5, deleted: 0, userId: 'anonymous', machineId: 'machineAAAAAAAAAAAAAA' },
      { timestamp: START + 5, deleted: 0, userId: 'anonymous', machineId: 'machineAAAAAAAAAAAAAA' },
    ]);
    expect(stored.map(counter)).toEqual([1, 1]);
    expect(await store.getTransactions(CUP)).toEqual(stored);
    expect(announced).toEqual([`transactions ${CUP}`, `transactions ${CUP}`]);
    expect(await store.saveTournament(CUP, [])).toEqual([]);
    expect(announced.length).toBe(2);
  });

  it('refuses a transaction of another tournament and writes none of the list', async () => {
    const list = [transaction(0), transaction(1, 'qor:OtherCup')];
    await expect(store.saveTournament(CUP, list)).rejects.toThrow('Transaction qor:OtherCup:0000000001');
    expect(await contents()).toEqual({ meta: [], rows: [] });
    expect(announced).toEqual([]);
  });

  it('marks the rows after a number deleted with one timestamp, once, and restores only the last deletion', async () => {
    await store.saveTournament(CUP, log(7));
    vi.setSystemTime(START + 60_000);
    await store.deleteTransactionAfter(CUP, 3);
    const afterFirst = await store.getTransactions(CUP, { includeDeleted: true });
    await store.deleteTransactionAfter(CUP, 3);

    expect(numbers(await store.getTransactions(CUP))).toEqual([0, 1, 2, 3]);
    const deleted = afterFirst.filter((row) => row.sync.deleted === 1);
    expect(numbers(deleted)).toEqual([4, 5, 6]);
    expect(deleted.map((row) => [row.sync.timestamp, counter(row)])).toEqual([
      [START + 60_000, 2],
      [START + 60_000, 2],
      [START + 60_000, 2],
    ]);
    expect(await store.getTransactions(CUP, { includeDeleted: true })).toEqual(afterFirst);
    expect(await store.getTransactionsSince(CUP, 1)).toEqual(afterFirst.slice(2, 4));

    vi.setSystemTime(START + 120_000);
    await store.deleteAllTransactions(CUP);
    expect(await store.getTransactions(CUP)).toEqual([]);
    expect(await store.getLatestTransaction(CUP)).toBeUndefined();
    expect(await store.getTransactionCount(CUP)).toBe(7);

    await store.restoreTournament(CUP);
    expect(numbers(await store.getTransactions(CUP))).toEqual([0, 1, 2, 3]);
    expect((await store.getLatestTransaction(CUP))?.number).toBe(3);
    expect(numbers(await store.getTransactions(CUP, { includeDeleted: true }))).toEqual([0, 1, 2, 3, 4, 5, 6]);
  });

  it('marks rows deleted by _id: a missing one is inserted, a deleted one left alone', async () => {
    const [first] = await store.saveTournament(CUP, log(1));
    vi.setSystemTime(START + 1_000);
    const missing = { ...(transaction(1) as StoredTransaction), _rev: '9-elsewhere', sync: first.sync };
    await store.markTransactionsAsDeleted([first, missing]);
    const marked = await store.getTransactions(CUP, { includeDeleted: true });

    expect(marked.map((row) => [row.number, counter(row), row.sync.deleted, row.sync.timestamp])).toEqual([
      [0, 2, 1, START],
      [1, 1, 1, START + 1_000],
    ]);
    await store.markTransactionsAsDeleted(marked);
    expect(await store.getTransactions(CUP, { includeDeleted: true })).toEqual(marked);

    await store.markTransactionsAsNotDeleted([marked[0]]);
    expect(numbers(await store.getTransactions(CUP))).toEqual([0]);
  });

  it('resolves a conflict in one write and announces it once', async () => {
    const stored = await store.saveTournament(CUP, log(3));
    const [, ours, theirs] = stored;
    announced = [];
    await store.resolveConflicts(CUP, [ours], [theirs]);
    expect(numbers(await store.getTransactions(CUP))).toEqual([0, 1]);
    expect(announced).toEqual([`transactions ${CUP}`]);
  });

  it('changes nothing when resolving a conflict fails halfway, after the dropped rows were marked', async () => {
    const [, ours, theirs] = await store.saveTournament(CUP, log(3));
    await store.markTransactionsAsDeleted([ours]);
    const before = await contents();
    announced = [];
    const table = TestBed.inject(DBService).database.tournamentTransactions;
    const put = table.put.bind(table);
    vi.spyOn(table, 'put')
      .mockImplementationOnce(put)
      .mockImplementationOnce(() => Promise.reject(new Error('The disk is full')) as never);
    await expect(store.resolveConflicts(CUP, [ours], [theirs])).rejects.toThrow('The disk is full');
    expect(await contents()).toEqual(before);
    expect(announced).toEqual([]);
  });

  it('stores synchronised rows exactly as received', async () => {
    const received = log(2).map((row) => ({
      ...row,
      _rev: '5-fromtheservice',
      sync: { timestamp: 7, deleted: 0 as const, userId: 'u1', machineId: 'other' },
    })) as StoredTransaction[];
    await store.saveAllTransactionsFromSync(received);
    expect(await store.getTransactions(CUP)).toEqual(received);
    expect(announced).toEqual([`transactions ${CUP}`]);
  });

  it('lists the tournaments of the log and the deleted ones', async () => {
    await store.saveTournament('qor:B', log(2, 'qor:B'));
    await store.saveTournament('qor:A', log(1, 'qor:A'));
    await store.saveTournament('qor:C', log(1, 'qor:C'));
    await store.deleteAllTransactions('qor:B');
    await store.deleteTransactionAfter('qor:C', -1);

    expect(await store.getTournamentIdsFromTransactions()).toEqual(['qor:A', 'qor:B', 'qor:C']);
    expect((await store.getRemovedFirstTransactions()).map((row) => row._id)).toEqual([
      transaction(0, 'qor:B')._id,
      transaction(0, 'qor:C')._id,
    ]);
  });

  describe('the meta row', () => {
    it('is stored with its owner, last transaction, error mark and date values', async () => {
      await store.saveTournamentMeta(meta(), 4, 'last4');
      const row = await store.getTournamentMeta(CUP);
      expect(row).toMatchObject({ ownerId: 'anonymous', lastTransactionNumber: 4, lastTransactionId: 'last4' });
      expect(row?.syncError).toBeNull();
      expect(row?.startTime).toEqual(new Date('2025-03-01T09:00:00.000Z'));
      expect(row?.createdAt).toBeInstanceOf(Date);
      expect(row?.endTime).toBeNull();
      expect(announced).toEqual([`meta ${CUP}`]);
    });

    it('is written again only when it changed or an error mark is given or to be cleared', async () => {
      const error = {
        tournamentId: CUP,
        errorDetail: 'GAP-IN-TRANSACTION-NUMBERS' as const,
        lastValidTransactionNumber: 2,
        lastValidTransactionId: 'last2',
      };
      await store.saveTournamentMeta(meta(), 4, 'last4');
      await store.saveTournamentMeta(meta(), 4, 'last4', null);
      expect(announced.length).toBe(1);

      await store.saveTournamentMeta(meta(), 4, 'last4', error);
      expect((await store.getTournamentMeta(CUP))?.syncError).toEqual(error);
      await store.saveTournamentMeta(meta(), 4, 'last4');
      expect((await store.getTournamentMeta(CUP))?.syncError).toBeNull();
      await store.saveTournamentMeta(meta('h2'), 4, 'last4');
      await store.saveTournamentMeta(meta('h2'), 5, 'last5');
      expect(announced.length).toBe(5);

      await store.saveTournamentSyncError(CUP, error);
      expect((await store.getTournamentMeta(CUP))?.syncError).toEqual(error);
      await expect(store.saveTournamentSyncError('qor:Nowhere', error)).rejects.toThrow('Tournament meta not found');
    });

    it('is listed by id and deleted for real', async () => {
      await store.saveTournamentMeta({ ...meta(), _id: 'qor:Z' }, 0, 'z');
      await store.saveTournamentMeta(meta(), 0, 'a');
      expect((await store.listTournamentMeta()).map((row) => row._id)).toEqual([CUP, 'qor:Z']);
      await store.deleteTournamentMeta('qor:Z');
      expect((await store.listTournamentMeta()).map((row) => row._id)).toEqual([CUP]);
      expect(announced.at(-1)).toBe('meta qor:Z');
    });
  });

  it('replaces a row by an updated transaction, keeping its sync record', async () => {
    const [row] = await store.saveTournament(CUP, log(1));
    await store.updateTransaction(row._id, { ...transaction(0), name: 'RENAMED' });
    const [updated] = await store.getTransactions(CUP);
    expect(updated).toMatchObject({ name: 'RENAMED', sync: row.sync });
    expect(counter(updated)).toBe(2);
    await expect(store.updateTransaction('qor:Nowhere:0', transaction(0))).rejects.toThrow('Transaction not found');
  });

  describe('importing a dump', () => {
    const dumpOf = (transactions: unknown[]) => ({ name: 'Cup of the Year', transactions });

    it('appends the rows with fresh revisions and sync records of this machine', async () => {
      const rows = log(3).map((row) => ({ ...row, _rev: '4-old', sync: { deleted: 0, userId: 'x', machineId: 'y' } }));
      const stored = await store.importTournamentFromDump(dumpOf(rows));
      expect(stored.map(counter)).toEqual([1, 1, 1]);
      expect(stored.every((row) => row.sync.machineId === 'machineAAAAAAAAAAAAAA')).toBe(true);
      expect(await store.getTransactions(CUP)).toEqual(stored);
    });

    it.each([
      ['an existing tournament', dumpOf(log(2)), 'Tournament already exists'],
      ['a row of another tournament', dumpOf([transaction(0), transaction(1, 'qor:Other')]), 'Invalid transaction 1'],
      ['a row without a whole number', dumpOf([transaction(0), { ...transaction(1), number: 1.5 }]), 'Invalid transaction 1'],
      ['a row whose _id does not fit', dumpOf([{ ...transaction(0), internalId: 'other' }]), 'Invalid transaction 0'],
      ['an empty dump', dumpOf([]), 'No tournament id found in the dump'],
      ['no dump at all', null, 'No tournament id found in the dump'],
    ])('refuses %s and leaves the store as it was', async (_, dump, message) => {
      await store.saveTournament(CUP, log(1));
      await store.saveTournamentMeta(meta(), 0, 'a');
      const before = await contents();
      announced = [];
      await expect(store.importTournamentFromDump(dump)).rejects.toThrow(message);
      expect(await contents()).toEqual(before);
      expect(announced).toEqual([]);
    });

    it('over an existing tournament drops its meta row and marks its log deleted', async () => {
      await store.saveTournament(CUP, log(3));
      await store.saveTournamentMeta(meta(), 2, 'a');
      announced = [];
      const stored = await store.importTournamentFromDump(dumpOf(log(2)), true);

      expect(await store.getTournamentMeta(CUP)).toBeUndefined();
      expect(stored.map(counter)).toEqual([3, 3]);
      const rows = await store.getTransactions(CUP, { includeDeleted: true });
      expect(rows.map((row) => [row.number, row.sync.deleted])).toEqual([
        [0, 0],
        [1, 0],
        [2, 1],
      ]);
      expect(announced).toEqual([`meta ${CUP}`, `transactions ${CUP}`, `transactions ${CUP}`]);
    });

    it('changes nothing when a write fails halfway, after the old log was marked deleted', async () => {
      await store.saveTournament(CUP, log(3));
      const before = await contents();
      const uncloneable = { ...transaction(1), changes: [{ change: 'UPDATE_TOURNAMENT', at: () => 1 }] };
      await expect(store.importTournamentFromDump(dumpOf([transaction(0), uncloneable]), true)).rejects.toThrow();
      expect(await contents()).toEqual(before);
    });
  });

  describe('the user', () => {
    it('names the database after the sport and the user', () => {
      expect(TestBed.inject(DBService).database.name).toBe('qor-database-anonymous');
      signInForTests({ _id: 'u-42' });
      expect(TestBed.inject(DBService).database.name).toBe('qor-database-u-42');
      TestBed.resetTestingModule();
      useStore('petanque');
      expect(TestBed.inject(DBService).database.name).toBe('qor-database-petanque-anonymous');
    });

    it('switches to the new user database and back to anonymous after sign-out', async () => {
      await store.saveTournamentMeta(meta(), 0, 'anonymous row');
      signInForTests({ _id: 'u-42' });
      expect(await store.listTournamentMeta()).toEqual([]);
      await store.saveTournamentMeta({ ...meta(), _id: 'qor:Mine' }, 0, 'mine');
      expect((await store.listTournamentMeta()).map((row) => [row._id, row.ownerId])).toEqual([['qor:Mine', 'u-42']]);
      signInForTests(undefined);
      expect((await store.listTournamentMeta()).map((row) => row.lastTransactionId)).toEqual(['anonymous row']);
    });

    it('keeps the database open when the same user is announced again during a write', async () => {
      const databases = TestBed.inject(DBService);
      signInForTests({ _id: 'u-42', groups: [] });
      const opened = databases.database;
      const rows = log(500).map((row) => ({
        ...row,
        _rev: '1-x',
        sync: { timestamp: 1, deleted: 0 as const, userId: 'u-42', machineId: 'm' },
      })) as StoredTransaction[];
      const writing = store.saveAllTransactionsFromSync(rows);
      // Joining an organisation announces the same user again, with a new group.
      signInForTests({ _id: 'u-42', groups: ['playerdb-orvl'] });
      await writing;
      expect(databases.database).toBe(opened);
      expect(await store.getTransactionCount(CUP)).toBe(500);
    });
  });
});
