import { TestBed } from '@angular/core/testing';

import { SyncState } from './sync-state';

let state: SyncState;

beforeEach(() => {
  vi.spyOn(console, 'log').mockImplementation(() => undefined);
  state = TestBed.inject(SyncState);
});

afterEach(() => {
  TestBed.resetTestingModule();
  vi.restoreAllMocks();
});

describe('SyncState', () => {
  it('is syncing while any synchronisation runs, also when the first to end fails', async () => {
    const seen: boolean[] = [];
    state.isSyncing.subscribe((syncing) => seen.push(syncing));
    let endFirst!: (value: unknown) => void;
    let endSecond!: () => void;
    const first = state.whileSyncing(() => new Promise((_, reject) => (endFirst = reject)));
    const second = state.whileSyncing(() => new Promise<void>((resolve) => (endSecond = resolve)));
    endFirst(new Error('gone'));
    await expect(first).rejects.toThrow('gone');
    expect(seen).toEqual([false, true]);
    endSecond();
    await second;
    expect(seen).toEqual([false, true, false]);
  });

  it('logs every request and gives the reloads of one tournament', () => {
    const reloads: string[] = [];
    state.tournamentReloadFeed('qor:A').subscribe((id) => reloads.push(id));
    state.requestTournamentReload('qor:B');
    state.requestTournamentReload('qor:A');
    state.requestFullSync();
    state.requestFullTournamentSync('qor:A');
    expect(reloads).toEqual(['qor:A']);
    const lines = vi.mocked(console.log).mock.calls.map(([line]) => String(line));
    expect(lines.map((line) => line.slice(line.indexOf(']') + 1).trim())).toEqual([
      'tournamentReload(qor:B)',
      'tournamentReload(qor:A)',
      'triggerFullSync',
      'triggerFullTournamentSync(qor:A)',
    ]);
  });
});
