import { TestBed } from '@angular/core/testing';

import { PlayerDbLoaderService } from '../data/players/player-db-loader.service';
import { silenceConsole } from '../data/testing/data-test-providers';
import { MemoryDocumentServer } from '../data/testing/memory-document-databases';
import { provideUserDbForTests } from '../data/testing/user-db-test-providers';
import { loadEngine } from '../engine/engine-module-loader';
import { ENGINE_LOAD_TIMEOUT_MS } from '../engine/testing/engine-load-timeout';
import { PlayerSearchSource } from './player-search-source';

beforeAll(() => loadEngine(), ENGINE_LOAD_TIMEOUT_MS);

describe('PlayerSearchSource', () => {
  beforeEach(() => {
    silenceConsole();
    TestBed.configureTestingModule({ providers: provideUserDbForTests(new MemoryDocumentServer()) });
  });
  afterEach(() => {
    TestBed.resetTestingModule();
    vi.restoreAllMocks();
  });

  it('is loaded once the lists have come, and offers the no-database command', async () => {
    const players = TestBed.inject(PlayerSearchSource);
    expect([players.loaded(), players.source().id, players.source().search('').items]).toEqual([false, 'db-players', []]);
    await TestBed.inject(PlayerDbLoaderService).load({ forceReload: true });
    expect(players.loaded()).toBe(true);
    expect(players.noDatabaseCommand()).toEqual({
      id: 'no-database',
      searchText: 'CHECK_IN-COMMAND-ENTRY_NO_DATABASE',
      renderer: 'command',
      data: { icon: 'link_off', label: 'CHECK_IN-COMMAND-ENTRY_NO_DATABASE', classes: ['muted'] },
    });
  });
});
