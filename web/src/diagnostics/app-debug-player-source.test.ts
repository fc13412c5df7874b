import { TestBed } from '@angular/core/testing';

import { signInForTests, silenceConsole } from '../data/testing/data-test-providers';
import { MemoryDocumentServer } from '../data/testing/memory-document-databases';
import { provideUserDbForTests, TEST_COUCH_URL, userDbSettled } from '../data/testing/user-db-test-providers';
import { remoteUserDbName } from '../data/user-db/user-db-names';
import { UserDBService } from '../data/user-db/user-db.service';
import { loadEngine } from '../engine/engine-module-loader';
import { ENGINE_LOAD_TIMEOUT_MS } from '../engine/testing/engine-load-timeout';
import { AppDebugService } from './app-debug.service';

beforeAll(() => loadEngine(), ENGINE_LOAD_TIMEOUT_MS);
afterEach(() => {
  TestBed.resetTestingModule();
  vi.restoreAllMocks();
});

const stored = (id: string, source: string, firstName: string) => ({
  _id: id,
  firstName,
  tags: [],
  categories: [],
  refs: [],
  source,
  type: 'player',
});

describe('AppDebugService.fixPlayerDBSource', () => {
  it('stores again only the players kept with another source; a failed one is logged and the next is tried', async () => {
    const logged = silenceConsole();
    const server = new MemoryDocumentServer();
    const remote = server.remote(`${TEST_COUCH_URL}/${remoteUserDbName('u1')}`);
    await remote.bulkDocs([
      stored('player-AAAA', 'x', 'Ann'),
      stored('player-BBBB', 'orvl', 'Bo'),
      stored('player-CCCC', 'local', 'Cy'),
      stored('player-DDDD', 'x', 'Di'),
    ]);
    TestBed.configureTestingModule({ providers: provideUserDbForTests(server) });
    const userDb = TestBed.inject(UserDBService);
    signInForTests({ _id: 'u1', groups: [] });
    await userDbSettled();
    await vi.waitFor(() => expect(userDb.players()).toHaveLength(4));
    const revisions = new Map(
      (await remote.allDocs({ include_docs: true })).rows.map((row) => [row.id, row.value.rev]),
    );
    const save = userDb.savePlayer.bind(userDb);
    const saved: string[] = [];
    vi.spyOn(userDb, 'savePlayer').mockImplementation((player) => {
      saved.push(player._id);
      return player._id === 'player-BBBB' ? Promise.reject(new Error('disk full')) : save(player);
    });

    await TestBed.inject(AppDebugService).fixPlayerDBSource();

    expect(saved).toEqual(['player-AAAA', 'player-BBBB', 'player-DDDD']);
    await vi.waitFor(async () => {
      const sources = (await remote.allDocs({ include_docs: true })).rows.map((row) => [row.id, row.doc?.['source']]);
      expect(sources).toEqual([
        ['player-AAAA', 'local'],
        ['player-BBBB', 'orvl'],
        ['player-CCCC', 'local'],
        ['player-DDDD', 'local'],
      ]);
    });
    expect((await remote.get('player-CCCC'))._rev).toBe(revisions.get('player-CCCC'));
    expect(logged.some((line) => line.includes('Fixing player DB source'))).toBe(true);
    expect(logged.some((line) => line.includes('player-BBBB') && line.includes('disk full'))).toBe(true);
  });
});
