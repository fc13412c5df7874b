import { TestBed } from '@angular/core/testing';

import { loadEngine } from '../../engine/engine-module-loader';
import { PersistenceService } from '../../engine/persistence-service';
import type { Transaction } from '../../engine/records/transaction';
import { ENGINE_LOAD_TIMEOUT_MS } from '../../engine/testing/engine-load-timeout';
import { startSwiss } from '../../engine/testing/small-tournament';
import { TournamentDatabase } from '../../engine/tournament-database';
import { TournamentManager } from '../../engine/tournament-manager';
import { DisplayTournamentService } from './display-tournament.service';

const ID = 'qor:ReplicaCup001';
const settle = () => vi.advanceTimersByTimeAsync(250);

describe('DisplayTournamentService', () => {
  let source: PersistenceService;
  let manager: TournamentManager;
  let replica: DisplayTournamentService;

  beforeAll(() => loadEngine(), ENGINE_LOAD_TIMEOUT_MS);
  beforeEach(async () => {
    vi.useFakeTimers();
    source = new PersistenceService(new TournamentDatabase(ID, true));
    manager = new TournamentManager(ID, source);
    await startSwiss(source, manager, 4, settle);
    source.createTransaction();
    TestBed.configureTestingModule({ providers: [DisplayTournamentService] });
    replica = TestBed.inject(DisplayTournamentService);
  });
  afterEach(() => {
    replica.destroy();
    source.destroy();
    vi.useRealTimers();
  });

  async function rename(name: string): Promise<Transaction[]> {
    await manager.updateTournament({ name });
    await settle();
    return source.createTransaction();
  }

  it('fails without a replica, and replays what continues it with emission', async () => {
    expect(() => replica.reader).toThrow('Tournament Service not Initialized');
    await expect(replica.handleNewTransactions([])).rejects.toThrow('Tournament Service not Initialized');
    replica.loadDump(source.dump('3.0.0', 'table_soccer'));
    const emitted: number[] = [];
    replica.streams.transactionStream().subscribe((transaction) => emitted.push(transaction.number));
    const next = await rename('Later');
    expect(await replica.handleNewTransactions(next)).toEqual({ kind: 'replayed' });
    expect(replica.reader.tournamentById(ID).name).toBe('Later');
    expect(emitted).toEqual(next.map((transaction) => transaction.number));
  });

  it.each([
    ['another tournament, ignored', (list: Transaction[]) => list.map((each) => ({ ...each, tournamentId: 'qor:Other' })), 'ignored'],
    ['a gap, a gap', (list: Transaction[]) => list.map((each) => ({ ...each, number: each.number + 1 })), 'gap'],
    ['another base, failed', (list: Transaction[]) => list.map((each) => ({ ...each, basedOn: 'elsewhere' })), 'failed'],
  ])('answers a list of %s and keeps the replica', async (_case, change, kind) => {
    const dump = source.dump('3.0.0', 'table_soccer');
    replica.loadDump(dump);
    const outcome = await replica.handleNewTransactions(change(await rename('Later')));
    expect(outcome.kind).toBe(kind);
    if (outcome.kind === 'gap') expect(outcome.after).toBe(dump.transactionNumber);
    expect(replica.reader.tournamentById(ID).name).not.toBe('Later');
  });

  it('reloads a dump of the same tournament in place and announces the end of the replica', async () => {
    const ids: string[] = [];
    const ended: string[] = [];
    replica.currentTournamentId$.subscribe((id) => ids.push(id));
    replica.tournamentDestroyed$.subscribe((id) => ended.push(id));
    replica.loadDump(source.dump('3.0.0', 'table_soccer'));
    const streams = replica.streams;
    await rename('Later');
    replica.loadDump(source.dump('3.0.0', 'table_soccer'));
    expect(replica.streams).toBe(streams);
    expect(replica.reader.tournamentById(ID).name).toBe('Later');
    replica.destroy();
    expect(ids).toEqual(['', ID, '']);
    expect(ended).toEqual([ID]);
  });
});
