import { TestBed } from '@angular/core/testing';

import { loadEngine } from '../../engine/engine-module-loader';
import { ENGINE_LOAD_TIMEOUT_MS } from '../../engine/testing/engine-load-timeout';
import { signInForTests, silenceConsole } from '../testing/data-test-providers';
import { MemoryDocumentServer } from '../testing/memory-document-databases';
import { ORVL_DB, provideUserDbForTests, TEST_COUCH_URL, userDbSettled, WEFO_DB } from '../testing/user-db-test-providers';
import { remoteUserDbName } from './user-db-names';
import { UserDBService } from './user-db.service';
import type { UserSettings } from './user-settings';
import { ANONYMOUS_WELCOME_DISMISSED_KEY, LANGUAGE_KEY, UserSettingsService } from './user-settings.service';

let server: MemoryDocumentServer;
let settings: UserSettingsService;
let userDb: UserDBService;

beforeAll(() => loadEngine(), ENGINE_LOAD_TIMEOUT_MS);

beforeEach(() => {
  silenceConsole();
  server = new MemoryDocumentServer();
  TestBed.configureTestingModule({ providers: provideUserDbForTests(server) });
  settings = TestBed.inject(UserSettingsService);
  userDb = TestBed.inject(UserDBService);
});

afterEach(() => {
  TestBed.resetTestingModule();
  localStorage.clear();
  vi.restoreAllMocks();
});

async function signIn(groups: string[] | undefined) {
  signInForTests(groups === undefined ? undefined : { _id: 'u1', groups });
  await userDbSettled();
}

describe('UserSettingsService', () => {
  it.each([
    ['no own list and no organisation', [], false, []],
    ['organisations in configuration order, only those with a player database', ['orvl', 'club', 'wefo'], false, [WEFO_DB, ORVL_DB]],
    ['the own list first', ['orvl'], true, ['local', ORVL_DB]],
  ])('makes available %s', async (_case, groups, ownList, expected) => {
    await signIn(groups);
    if (ownList) await settings.saveLocalPlayerDBSettings({ useExternalDatabase: true });
    await vi.waitFor(() => expect(settings.availablePlayerDBs()).toEqual(expected));
  });

  it('saves each change on the stored settings, one after the other', async () => {
    await signIn([]);
    await Promise.all([
      settings.setEnabledPlayerDBs(['local', ORVL_DB]),
      settings.saveLocalPlayerDBSettings({ useExternalDatabase: true, usePlayerRating: true }),
      settings.saveLocalPlayerDBTableColumns(['rating', 'memberId']),
      settings.setTheme('dark'),
      settings.setLanguage('de'),
      settings.setWelcomeDialogDismissed(true),
    ]);
    const expected: UserSettings = {
      enabledPlayerDatabases: ['local', ORVL_DB],
      localDatabaseSettings: { useExternalDatabase: true, usePlayerRating: true, tableColumns: ['rating', 'memberId'] },
      theme: 'dark',
      language: 'de',
      welcomeDialogDismissed: true,
    };
    expect(await userDb.getUserSettings()).toEqual(expected);
    await vi.waitFor(() => expect(settings.userSettings()).toEqual(expected));
    expect(settings.enabledPlayerDBs()).toEqual(['local', ORVL_DB]);
    expect(settings.localPlayerDBSettings()).toEqual(expected.localDatabaseSettings);
    expect(settings.welcomeDialogDismissed()).toBe(true);
    expect(localStorage.getItem(LANGUAGE_KEY)).toBe('de');

    await userDb.saveUserSettings({ ...expected, availablePlayerDatabases: ['local'] });
    await settings.clearLegacyPlayerDBSettings();
    expect(await userDb.getUserSettings()).toEqual({ ...expected, enabledPlayerDatabases: [] });
  });

  it('makes a change at sign-in on the version another device left on the server, not beside it', async () => {
    const remote = server.remote(`${TEST_COUCH_URL}/${remoteUserDbName('u1')}`);
    await remote.put({ _id: 'qor-user-settings', type: 'user-settings', theme: 'system', enabledPlayerDatabases: [] });
    await signIn([]);
    await vi.waitFor(() => expect(settings.userSettingsLoaded()).toBe(true));
    await signIn(undefined);
    // Meanwhile another device changes the theme; this device's copy is older.
    await remote.put({ ...(await remote.get('qor-user-settings')), theme: 'dark' });

    signInForTests({ _id: 'u1', groups: [] });
    await settings.setEnabledPlayerDBs(['local']);
    await vi.waitFor(async () => {
      const stored = await remote.get('qor-user-settings', { conflicts: true });
      expect(stored).toMatchObject({ theme: 'dark', enabledPlayerDatabases: ['local'] });
      expect(stored._conflicts).toBeUndefined();
    });
    await vi.waitFor(() => expect(settings.userSettings()).toMatchObject({ theme: 'dark', enabledPlayerDatabases: ['local'] }));
  });

  it('keeps a dismissed welcome dialog on this device while signed out', async () => {
    await signIn(undefined);
    expect(settings.welcomeDialogDismissed()).toBe(false);
    await settings.setWelcomeDialogDismissed(false);
    expect(localStorage.getItem(ANONYMOUS_WELCOME_DISMISSED_KEY)).toBeNull();
    await settings.setWelcomeDialogDismissed(true);
    expect(localStorage.getItem(ANONYMOUS_WELCOME_DISMISSED_KEY)).toBe('true');
    expect(settings.welcomeDialogDismissed()).toBe(true);
    expect(settings.userSettings().anonymous).toBe(true);
  });
});
