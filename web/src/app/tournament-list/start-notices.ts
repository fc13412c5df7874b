import type { UserSettings } from '../../data/user-db/user-settings';

/** sessionStorage: the welcome dialog was already considered in this browser session. */
export const WELCOME_CHECKED_KEY = 'qor-welcome-dialog-checked';

export type StartNotice = 'migration' | 'welcome' | 'none';

export interface NoticeFacts {
  settings: UserSettings;
  settingsLoaded: boolean;
  /** The migration notice was opened during this visit of the page. */
  migrationShownThisVisit: boolean;
  welcomeCheckedThisSession: boolean;
}

/**
 * Which notice the start page opens for the settings now: the player-database migration while the settings still
 * list the older player databases (once per visit), else the welcome dialog once per browser session until the
 * user dismisses it for good.
 */
export function startNotice(facts: NoticeFacts): StartNotice {
  const { settings } = facts;
  if (!facts.settingsLoaded || settings.anonymous || facts.migrationShownThisVisit) return 'none';
  if ((settings.availablePlayerDatabases ?? []).length > 0) return 'migration';
  return welcomeDue(facts) ? 'welcome' : 'none';
}

/** After the migration notice was answered, the welcome dialog may follow. */
export function welcomeDue({ settings, welcomeCheckedThisSession }: NoticeFacts): boolean {
  return !welcomeCheckedThisSession && settings.welcomeDialogDismissed !== true;
}
