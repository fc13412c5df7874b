import { TestBed } from '@angular/core/testing';

import { BUILT_IN_SCREEN } from '../../config/display/built-in-display';
import { loadEngine } from '../../engine/engine-module-loader';
import { ENGINE_LOAD_TIMEOUT_MS } from '../../engine/testing/engine-load-timeout';
import { LocalDBPlayer } from '../players/local-db-player';
import { signInForTests, silenceConsole } from '../testing/data-test-providers';
import { MemoryDocumentServer } from '../testing/memory-document-databases';
import {
  provideUserDbForTests,
  SHIPPED_DISPLAY_CONFIG,
  TEST_COUCH_URL,
  userDbSettled,
} from '../testing/user-db-test-providers';
import { DOCUMENT_DATABASES } from './document-databases';
import { QorDocumentDatabase } from './qor-document-database';
import { remoteUserDbName } from './user-db-names';
import { UserDBService } from './user-db.service';

let server: MemoryDocumentServer;
let userDb: UserDBService;

beforeAll(() => loadEngine(), ENGINE_LOAD_TIMEOUT_MS);

function start(sport?: string) {
  TestBed.configureTestingModule({ providers: provideUserDbForTests(server, sport) });
  userDb = TestBed.inject(UserDBService);
}

async function signIn(userId: string | undefined) {
  signInForTests(userId === undefined ? undefined : { _id: userId, groups: [] });
  await userDbSettled();
}

const remoteOf = (userId: string) => server.remote(`${TEST_COUCH_URL}/${remoteUserDbName(userId)}`);

beforeEach(() => {
  silenceConsole();
  server = new MemoryDocumentServer();
});

afterEach(() => {
  TestBed.resetTestingModule();
  vi.restoreAllMocks();
});

describe('UserDBService signed out', () => {
  it('has the defaults with anonymous and the shipped display configuration; player and display configuration saves fail', async () => {
    start();
    await signIn(undefined);
    expect(userDb.userSettings()).toEqual({ enabledPlayerDatabases: [], theme: 'system', anonymous: true });
    expect(userDb.userSettingsLoaded()).toBe(false);
    expect(userDb.displayConfig()).toBe(SHIPPED_DISPLAY_CONFIG);
    expect(await userDb.getDisplayConfig()).toBe(SHIPPED_DISPLAY_CONFIG);
    expect(await userDb.getUserSettings()).toEqual({ enabledPlayerDatabases: [], theme: 'system' });
    expect(await userDb.getPlayers()).toEqual([]);
    expect(await userDb.getUnknownPlayers()).toEqual([]);
    await userDb.saveUserSettings({ enabledPlayerDatabases: ['local'], theme: 'dark' });
    await expect(userDb.savePlayer(LocalDBPlayer.withoutRef(''))).rejects.toThrow('UserDB not initialized');
    await expect(userDb.generateUniquePlayerId()).rejects.toThrow('UserDB not initialized');
    await expect(userDb.saveDisplayConfig(SHIPPED_DISPLAY_CONFIG)).rejects.toThrow('UserDB not initialized');
  });
});

describe('UserDBService signed in', () => {
  it("loads the settings once the first pull has caught up, and follows other devices' writes", async () => {
    await remoteOf('u1').put({ _id: 'qor-user-settings', type: 'user-settings', theme: 'dark', language: 7 });
    start();
    await signIn('u1');
    await vi.waitFor(() => expect(userDb.userSettingsLoaded()).toBe(true));
    expect(userDb.userSettings()).toEqual({ enabledPlayerDatabases: [], theme: 'dark' });

    const stored = await remoteOf('u1').get('qor-user-settings');
    await remoteOf('u1').put({ ...stored, theme: 'light', enabledPlayerDatabases: ['local'] });
    await vi.waitFor(() => expect(userDb.userSettings()).toEqual({ enabledPlayerDatabases: ['local'], theme: 'light' }));
  });

  it('counts the settings as loaded for a new user once the server has nothing more', async () => {
    start();
    await signIn('new-user');
    await vi.waitFor(() => expect(userDb.userSettingsLoaded()).toBe(true));
    expect(userDb.userSettings()).toEqual({ enabledPlayerDatabases: [], theme: 'system' });
  });

  it('saves players with the sport, the time and the type under new unique ids', async () => {
    start();
    await signIn('u1');
    const saved = await userDb.savePlayer({ ...LocalDBPlayer.withoutRef(''), firstName: 'Ann' });
    expect(saved._id).toMatch(/^player-[0-9A-Z]{4}$/);
    expect(saved).toMatchObject({ firstName: 'Ann', sport: 'table_soccer', type: 'player', source: 'local' });
    expect(Date.parse(saved.updatedAt!)).toBeGreaterThan(Date.now() - 60_000);
    const again = await userDb.savePlayer({ ...saved, lastName: 'Berg', sport: 'petanque' });
    expect(again).toMatchObject({ _id: saved._id, sport: 'petanque', lastName: 'Berg' });
    await vi.waitFor(() => expect(userDb.players().map((player) => player.lastName)).toEqual(['Berg']));
    await userDb.deletePlayer(saved._id);
    await vi.waitFor(() => expect(userDb.players()).toEqual([]));
  });

  it('saves stored players in one write, one changed meanwhile on its own', async () => {
    start();
    await signIn('u1');
    const [ann, bo] = await Promise.all(['Ann', 'Bo'].map((firstName) => userDb.savePlayer({ ...LocalDBPlayer.withoutRef(''), firstName })));
    await userDb.savePlayer({ ...bo!, firstName: 'Bob' });
    const results = await userDb.savePlayers([
      { ...ann!, lastName: 'Alm' },
      { ...bo!, lastName: 'Berg' },
    ]);
    expect(results).toMatchObject([
      { _id: ann!._id, firstName: 'Ann', lastName: 'Alm' },
      { _id: bo!._id, firstName: 'Bo', lastName: 'Berg' },
    ]);
    expect((results[1] as LocalDBPlayer)._rev?.startsWith('3-')).toBe(true);
    await expect(userDb.savePlayers([LocalDBPlayer.withoutRef('')])).rejects.toThrow('Only stored players');
  });

  it('gives another sport documents of its own', async () => {
    start('petanque');
    await signIn('u1');
    expect(await userDb.generateUniquePlayerId()).toMatch(/^petanque-player-[0-9A-Z]{4}$/);
    await userDb.saveUserSettings({ enabledPlayerDatabases: [], theme: 'dark' });
    const local = new QorDocumentDatabase('userdb-u1', TestBed.inject(DOCUMENT_DATABASES));
    expect(await local.find('petanque-qor-user-settings')).toMatchObject({ theme: 'dark', type: 'user-settings' });
    expect(await local.find('qor-user-settings')).toBeUndefined();
  });

  it('closes the database at sign-out and finds its documents again at the next sign-in', async () => {
    start();
    await signIn('u1');
    await userDb.savePlayer({ ...LocalDBPlayer.withoutRef('player-AB12'), firstName: 'Ann' });
    await signIn(undefined);
    expect(userDb.players()).toEqual([]);
    expect(userDb.userSettings().anonymous).toBe(true);
    await signIn('u1');
    await vi.waitFor(() => expect(userDb.players().map((player) => player._id)).toEqual(['player-AB12']));
  });

  it('uses a stored display configuration only when it passes the check', async () => {
    const logo = { content_type: 'image/svg+xml', data: btoa('<svg xmlns="http://www.w3.org/2000/svg"/>') };
    const valid = { ...SHIPPED_DISPLAY_CONFIG, _attachments: { 'logo.svg': logo }, screens: [{ ...BUILT_IN_SCREEN, name: 'mine' }] };
    const refused = { ...valid, themes: [{ _id: 't', colors: { primary: 'red;}body{display:none' } }] };
    start();
    await signIn('u1');
    expect(await userDb.getDisplayConfig()).toBe(SHIPPED_DISPLAY_CONFIG);
    await userDb.saveDisplayConfig(valid);
    await vi.waitFor(() => expect(userDb.displayConfig().screens[0]?.name).toBe('mine'));
    expect((await userDb.getDisplayConfig())._attachments['logo.svg']).toMatchObject(logo);

    // Another device stores one that would become a style sheet of the display windows.
    const stored = await vi.waitFor(() => remoteOf('u1').get('qor-display-config'));
    await remoteOf('u1').put({ ...stored, ...refused });
    await vi.waitFor(() => expect(userDb.displayConfig()).toBe(SHIPPED_DISPLAY_CONFIG));
    expect(await userDb.getDisplayConfig()).toBe(SHIPPED_DISPLAY_CONFIG);
  });

  it('removes unknown players one by one, the list with the last one', async () => {
    start();
    await signIn('u1');
    const updates = vi.fn();
    userDb.unknownPlayersUpdate$.subscribe(updates);
    const place = { disciplineName: 'Singles', disciplineShortName: 'S', lastStageName: '', lastStageResult: -1 };
    const id = userDb.ids.unknownPlayers('qor:Cup');
    await userDb.saveUnknownPlayers({
      _id: id,
      tournamentId: 'qor:Cup',
      tournamentName: 'Cup',
      tournamentDate: '',
      players: [
        { _id: 'ann', name: 'Ann', ...place },
        { _id: 'bo', name: 'Bo', ...place },
      ],
    });
    await userDb.deleteSingleUnknownPlayer(id, 'ann');
    expect((await userDb.getUnknownPlayers()).map((record) => record.players.map((player) => player._id))).toEqual([['bo']]);
    expect(await userDb.getUnknownPlayers()).toMatchObject([{ sport: 'table_soccer', type: 'unknown-players' }]);
    await userDb.deleteSingleUnknownPlayer(id, 'bo');
    await userDb.deleteSingleUnknownPlayer(id, 'bo');
    await userDb.deleteSingleUnknownPlayer('unknown-players-never', 'bo');
    expect(await userDb.getUnknownPlayers()).toEqual([]);
    await vi.waitFor(() => expect(updates.mock.calls.length).toBeGreaterThanOrEqual(3));
  });
});
