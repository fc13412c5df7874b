import { isJsonRecord } from '../json-record';

export const THEMES = ['light', 'dark', 'system'] as const;
export type Theme = (typeof THEMES)[number];

/** The switches of the user's own player list; the list is on exactly while the record exists. */
export interface LocalDatabaseSettings {
  useExternalDatabase?: boolean;
  usePlayerRating?: boolean;
  useMemberStatus?: boolean;
  useMemberId?: boolean;
  /** The chosen optional columns of the player table. */
  tableColumns?: string[];
}

/** The per-user settings document. */
export interface UserSettings {
  /** "local" for the user's own players, or organisation player-database names. */
  enabledPlayerDatabases: string[];
  /** An older form of the list above; only ever cleared. */
  availablePlayerDatabases?: string[];
  localDatabaseSettings?: LocalDatabaseSettings;
  theme: Theme;
  language?: string;
  welcomeDialogDismissed?: boolean;
  /** While nobody is signed in, or the user's settings are not loaded yet. */
  anonymous?: true;
}

export function defaultUserSettings(): UserSettings {
  return { enabledPlayerDatabases: [], theme: 'system' };
}

export function anonymousUserSettings(): UserSettings {
  return { ...defaultUserSettings(), anonymous: true };
}

/**
 * The settings of a stored document: the defaults, overlaid with each known member that has the right kind of
 * value. The document comes from every device of the user, so a value of the wrong kind reads as its default.
 */
export function readUserSettings(document: unknown): UserSettings {
  const settings = defaultUserSettings();
  if (!isJsonRecord(document)) return settings;
  const { enabledPlayerDatabases, availablePlayerDatabases, localDatabaseSettings, theme, language } = document;
  if (isTextList(enabledPlayerDatabases)) settings.enabledPlayerDatabases = enabledPlayerDatabases;
  if (isTextList(availablePlayerDatabases)) settings.availablePlayerDatabases = availablePlayerDatabases;
  if (isJsonRecord(localDatabaseSettings)) settings.localDatabaseSettings = localDatabaseSettings;
  if (isTheme(theme)) settings.theme = theme;
  if (typeof language === 'string') settings.language = language;
  if (typeof document['welcomeDialogDismissed'] === 'boolean') {
    settings.welcomeDialogDismissed = document['welcomeDialogDismissed'];
  }
  return settings;
}

function isTextList(value: unknown): value is string[] {
  return Array.isArray(value) && value.every((item) => typeof item === 'string');
}

function isTheme(value: unknown): value is Theme {
  return (THEMES as readonly unknown[]).includes(value);
}
