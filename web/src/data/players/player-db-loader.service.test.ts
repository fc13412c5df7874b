import { TestBed } from '@angular/core/testing';
import type PouchDB from 'pouchdb-browser';

import { loadEngine } from '../../engine/engine-module-loader';
import { ENGINE_LOAD_TIMEOUT_MS } from '../../engine/testing/engine-load-timeout';
import { signInForTests, silenceConsole, useFakeClock } from '../testing/data-test-providers';
import { MemoryDocumentServer } from '../testing/memory-document-databases';
import { ORVL_DB, provideUserDbForTests, TEST_COUCH_URL, userDbSettled, WEFO_DB } from '../testing/user-db-test-providers';
import { QorDocumentDatabase } from '../user-db/qor-document-database';
import { UserDBService } from '../user-db/user-db.service';
import { UserSettingsService } from '../user-db/user-settings.service';
import { ExternalPlayerDbService } from './external-player-db.service';
import { LocalDBPlayer } from './local-db-player';
import { LocalPlayerDbService } from './local-player-db.service';
import { OWN_CHANGES_RELOAD_QUIET_MS, PlayerDbLoaderService, REPLICA_RELOAD_QUIET_MS } from './player-db-loader.service';

let server: MemoryDocumentServer;
let orvl: PouchDB.Database;
let loader: PlayerDbLoaderService;
let local: LocalPlayerDbService;
let settings: UserSettingsService;
let logged: string[];

const record = (id: string, lastName: string, categories = ['men']) => ({
  _id: id,
  firstName: 'Pat',
  lastName,
  categories,
  clubMemberships: [],
  type: 'player',
});

beforeAll(() => loadEngine(), ENGINE_LOAD_TIMEOUT_MS);

beforeEach(async () => {
  logged = silenceConsole();
  server = new MemoryDocumentServer();
  orvl = server.remote(`${TEST_COUCH_URL}/${ORVL_DB}`);
  await orvl.bulkDocs([record('41', 'Alm'), record('42', 'Berg'), record('43', 'Cruz'), { _id: '_design/x', views: {} }]);
  TestBed.configureTestingModule({ providers: provideUserDbForTests(server) });
  loader = TestBed.inject(PlayerDbLoaderService);
  local = TestBed.inject(LocalPlayerDbService);
  settings = TestBed.inject(UserSettingsService);
});

afterEach(() => {
  vi.useRealTimers();
  TestBed.resetTestingModule();
  vi.restoreAllMocks();
});

/** Signs in a member of both federations with the own list on and enabled with orvl; waits for orvl's records. */
async function member(useExternalDatabase = true) {
  signInForTests({ _id: 'u1', groups: ['orvl', 'wefo'] });
  await userDbSettled();
  await settings.saveLocalPlayerDBSettings({ useExternalDatabase });
  await settings.setEnabledPlayerDBs(['local', ORVL_DB]);
  const external = TestBed.inject(ExternalPlayerDbService);
  await vi.waitFor(() => expect(settings.availablePlayerDBs()).toEqual(['local', WEFO_DB, ORVL_DB]));
  await vi.waitFor(async () => expect(await external.getPlayers(ORVL_DB)).toHaveLength(3));
}

/** Waits on the real clock until no load has started for longer than both quiet times. */
async function loaderQuiet() {
  const loads = vi.spyOn(loader, 'load');
  let seen = -1;
  while (seen !== loads.mock.calls.length) {
    seen = loads.mock.calls.length;
    await new Promise((resolve) => setTimeout(resolve, REPLICA_RELOAD_QUIET_MS + OWN_CHANGES_RELOAD_QUIET_MS));
  }
  loads.mockRestore();
}

async function linkTo42() {
  const [record42] = loader.getPlayers(ORVL_DB).filter((each) => each._id === '42');
  return local.addPlayer(LocalDBPlayer.fromDBPlayer('', record42!));
}

const ids = (items: { _id: string }[]) => items.map((each) => each._id);

describe('PlayerDbLoaderService', () => {
  it('gives a user of no organisation and without an own list empty lists', async () => {
    signInForTests({ _id: 'u1', groups: [] });
    await userDbSettled();
    expect(await loader.load({ forceReload: true })).toEqual([]);
    expect(loader.currentAllPlayers).toEqual([]);
  });

  it('hides the record a local player links to, and keeps the other databases when one cannot be read', async () => {
    const readAll = QorDocumentDatabase.prototype.allDocs;
    vi.spyOn(QorDocumentDatabase.prototype, 'allDocs').mockImplementation(function (this: QorDocumentDatabase) {
      return this.name === WEFO_DB ? Promise.reject(new Error('unreadable')) : readAll.call(this);
    });
    await member();
    await loader.loadAll({ forceReload: true });
    const own = await linkTo42();

    const enabled = await loader.load({ forceReload: true });
    expect(ids(enabled)).toEqual([own._id, '41', '43']);
    expect(ids(loader.currentAllPlayers)).toEqual([own._id, '41', '43']);
    expect(logged.some((line) => line.includes('getPlayers error'))).toBe(true);
    expect(loader.getExternalPlayer(own._id, 'local', ORVL_DB)?.lastName).toBe('Berg');
    expect(() => loader.getExternalPlayer(own._id, 'local')).toThrow('without specifying `desiredDB`');
    expect(loader.getLocalPlayerByRefs([{ source: ORVL_DB, _id: '42' }])?._id).toBe(own._id);
  });

  it("follows the server's new, changed and removed records", async () => {
    await member();
    const external = TestBed.inject(ExternalPlayerDbService);
    await orvl.bulkDocs([record('44', 'Dahl'), { ...(await orvl.get('41')), _deleted: true }, { ...(await orvl.get('43')), lastName: 'Cruz-Lee' }]);
    await vi.waitFor(async () =>
      expect((await external.getPlayers(ORVL_DB)).map((each) => `${each._id} ${each.lastName}`)).toEqual(['42 Berg', '43 Cruz-Lee', '44 Dahl']),
    );
  });

  it.each([
    [true, 'Berg-Nowak'],
    [false, 'Berg'],
  ])('takes a changed last name over into the linked player at the next load: %s', async (useExternal, lastName) => {
    await member(useExternal);
    await loader.loadAll({ forceReload: true });
    const own = await linkTo42();

    const stored = await orvl.get('42');
    await orvl.put({ ...stored, lastName: 'Berg-Nowak', categories: ['senior', 'men'] });
    await vi.waitFor(() => expect(loader.getPlayers(ORVL_DB).find((each) => each._id === '42')?.lastName).toBe('Berg-Nowak'), {
      timeout: 5_000,
    });
    await loader.load({ forceReload: true });
    expect(local.getPlayer(own._id)?.lastName).toBe(lastName);
    expect(local.getPlayer(own._id)?.categories).toEqual(useExternal ? ['senior', 'men'] : ['men']);
  });

  it('loads once after a burst of changes of the own players', async () => {
    await member(false);
    const players = [];
    for (let index = 0; index < 200; index++) {
      players.push(await local.addPlayer({ ...LocalDBPlayer.withoutRef(''), lastName: `Player ${index}` }));
    }
    await vi.waitFor(() => expect(loader.currentAllPlayers.length).toBe(203), { timeout: 20_000 });
    // A load the set-up still had coming would run on the real clock and count here.
    await loaderQuiet();
    // From here the quiet time passes only when the test says so, however long the saves take.
    useFakeClock();
    const loads = vi.spyOn(loader, 'load');
    await local.applyExternalUpdates(players.map((player) => ({ id: player._id, patch: { firstName: 'Changed' } })));
    const userDb = TestBed.inject(UserDBService);
    while (userDb.players().filter((player) => player.firstName === 'Changed').length < 200) {
      await new Promise((resolve) => setImmediate(resolve));
    }
    expect(loads).not.toHaveBeenCalled();
    await vi.advanceTimersByTimeAsync(OWN_CHANGES_RELOAD_QUIET_MS);
    expect(loads).toHaveBeenCalledTimes(1);
    await vi.advanceTimersByTimeAsync(10 * OWN_CHANGES_RELOAD_QUIET_MS);
    expect(loads).toHaveBeenCalledTimes(1);
    vi.useRealTimers();
    await vi.waitFor(() => expect(loader.currentAllPlayers.filter((item) => item.firstName === 'Changed')).toHaveLength(200));
  });
});
