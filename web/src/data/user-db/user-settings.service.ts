import { computed, inject, Injectable } from '@angular/core';
import { toSignal } from '@angular/core/rxjs-interop';
import { combineLatest, distinctUntilChanged, map } from 'rxjs';

import { AppConfigService } from '../../config/app-config.service';
import type { SupportedLanguage } from '../../config/app-config';
import { AuthenticationService } from '../../identity/authentication.service';
import { LOCAL_PLAYER_DB } from '../players/player-db-names';
import { UserDBService } from './user-db.service';
import type { LocalDatabaseSettings, Theme, UserSettings } from './user-settings';

/** localStorage: the welcome dialog was dismissed while signed out. */
export const ANONYMOUS_WELCOME_DISMISSED_KEY = 'qor-welcome-dismissed-anonymous';
/** localStorage: the language chosen last. */
export const LANGUAGE_KEY = 'qor-language';

/** The user settings as the pages read and change them. */
@Injectable({ providedIn: 'root' })
export class UserSettingsService {
  private readonly userDb = inject(UserDBService);
  private readonly config = inject(AppConfigService);
  private readonly authentication = inject(AuthenticationService);
  // One change after the other: each starts from the settings the one before saved.
  private changes = Promise.resolve();

  readonly userSettings = this.userDb.userSettings;
  readonly userSettings$ = this.userDb.userSettings$;
  readonly userSettingsLoaded = this.userDb.userSettingsLoaded;
  readonly userSettingsLoaded$ = this.userDb.userSettingsLoaded$;
  readonly enabledPlayerDBs = computed(() => this.userSettings().enabledPlayerDatabases, { equal: sameTexts });
  readonly localPlayerDBSettings = computed(() => this.userSettings().localDatabaseSettings);
  /** "local" when the user's own list is on, then the organisation databases the user may read. */
  readonly availablePlayerDBs$ = combineLatest([this.authentication.user$, this.userSettings$]).pipe(
    map(([user, settings]) => {
      const groups = user?.groups ?? [];
      const organisations = this.config
        .getOrganizations()
        .filter((organisation) => organisation.playerDatabase && groups.includes(organisation.group))
        .map((organisation) => organisation.playerDatabase);
      return settings.localDatabaseSettings ? [LOCAL_PLAYER_DB, ...organisations] : organisations;
    }),
    distinctUntilChanged(sameTexts),
  );
  readonly availablePlayerDBs = toSignal(this.availablePlayerDBs$, { requireSync: true });
  private readonly signedIn = toSignal(this.authentication.user$.pipe(map((user) => user !== undefined)), {
    requireSync: true,
  });
  /** Signed in, the settings' flag; signed out, what this device keeps. */
  welcomeDialogDismissed(): boolean {
    return this.signedIn()
      ? this.userSettings().welcomeDialogDismissed === true
      : localStorage.getItem(ANONYMOUS_WELCOME_DISMISSED_KEY) === 'true';
  }

  get supportedLanguages(): SupportedLanguage[] {
    return this.config.getSupportedLanguages();
  }

  /** Signed out, only a dismissal is kept, on this device. */
  setWelcomeDialogDismissed(dismissed: boolean): Promise<void> {
    if (!this.signedIn()) {
      if (dismissed) localStorage.setItem(ANONYMOUS_WELCOME_DISMISSED_KEY, 'true');
      return Promise.resolve();
    }
    return this.change((settings) => ({ ...settings, welcomeDialogDismissed: dismissed }));
  }

  setEnabledPlayerDBs(databases: string[]): Promise<void> {
    return this.change((settings) => ({ ...settings, enabledPlayerDatabases: [...databases] }));
  }

  saveLocalPlayerDBSettings(localSettings: LocalDatabaseSettings): Promise<void> {
    return this.change((settings) => ({ ...settings, localDatabaseSettings: { ...localSettings } }));
  }

  saveLocalPlayerDBTableColumns(columns: string[]): Promise<void> {
    return this.change((settings) => ({
      ...settings,
      localDatabaseSettings: { ...settings.localDatabaseSettings, tableColumns: [...columns] },
    }));
  }

  clearLegacyPlayerDBSettings(): Promise<void> {
    return this.change(({ availablePlayerDatabases: _legacy, ...settings }) => ({
      ...settings,
      enabledPlayerDatabases: [],
    }));
  }

  setTheme(theme: Theme): Promise<void> {
    return this.change((settings) => ({ ...settings, theme }));
  }

  setLanguage(language: string): Promise<void> {
    localStorage.setItem(LANGUAGE_KEY, language);
    return this.change((settings) => ({ ...settings, language }));
  }

  /**
   * Saves the stored settings with one change. The stored ones, not the ones shown: until they are loaded the
   * shown ones are the defaults, and saving those would overwrite what the user chose on another device. They
   * are read once this device has caught up with the server, so the change is made on the server's version.
   */
  private change(change: (settings: UserSettings) => UserSettings): Promise<void> {
    const saved = this.changes.then(async () => {
      await this.userDb.whenCaughtUp();
      await this.userDb.saveUserSettings(change(await this.userDb.getUserSettings()));
    });
    this.changes = saved.catch(() => undefined);
    return saved;
  }
}

function sameTexts(a: readonly string[], b: readonly string[]): boolean {
  return a.length === b.length && a.every((text, index) => text === b[index]);
}
