/** A value with one address for development builds and one for production builds. */
export interface PerEnvironment {
  development: string;
  production: string;
}

/** A text per language code. */
export type LocalizedText = Record<string, string>;

export interface StandingsColumnSetting {
  _id: string;
  sort: boolean;
  visible: boolean;
}

export interface ModeConfig {
  name: string;
  icon: string;
  color: string;
  hidden?: boolean;
  standingsColumns: StandingsColumnSetting[];
  supportsTriples?: boolean;
  supportsPreventByes?: boolean;
}

/** A partial stage-options record; the engine fills in what is missing. */
export interface DefaultStageOptions {
  numPoints?: number;
  numSets?: number;
  pointsForWin?: number;
  pointsForDraw?: number;
  draw?: boolean;
  quickEntry?: boolean;
  byeRating?: boolean;
  pairingStyle?: string;
}

export interface ThemeImage {
  darkMode: string;
  lightMode: string;
  alt?: string;
  link?: string;
}

export interface ThemeConfig {
  favicon: string;
  colors: { primary: string; secondary: string; accentOnDark: string };
  images: Record<string, ThemeImage>;
}

export interface FeatureFlags {
  forcedLogin?: boolean;
  forceLoginGroups?: string[];
  syncEnabled?: boolean;
  hideDraw?: boolean;
  hideSets?: boolean;
  hideMultipleEncounters?: boolean;
  supportsTriplesEntryType?: boolean;
  publicResultPage?: boolean;
  calendarOnly?: boolean;
}

export interface SupportedLanguage {
  code: string;
  name: string;
}

export interface AwsConfig {
  Auth: { region: string; identityPoolId: string; userPoolId: string; clientId: string };
}

export interface CalendarConfig {
  url: string;
  title: string;
  filter: string;
  headerLayout: string;
  headline: string;
}

export interface OrganizationConfig {
  id: string;
  shortName: string;
  longName: string;
  group: string;
  logoImageId: string;
  playerDatabase: string;
  playerDatabaseType?: string;
  joinDialog: {
    title: LocalizedText;
    description: LocalizedText;
    consentLabel?: LocalizedText;
    confirmLabel: LocalizedText;
  };
  leaveDialog: { title: LocalizedText; description: LocalizedText; confirmLabel: LocalizedText };
}

/** The per-sport configuration document "qor-app-config.json". */
export interface QorAppConfig {
  appName: string;
  sport: string;
  appNameShort: string;
  homepage: string;
  appUrl: string;
  liveUrl: string;
  calendarConfig?: CalendarConfig;
  modes: ModeConfig[];
  defaultStageOptions: DefaultStageOptions;
  theme: ThemeConfig;
  featureFlags: FeatureFlags;
  supportedLanguages?: SupportedLanguage[];
  privacyUrl?: LocalizedText;
  liveResultsUrl: string;
  backendUrl: PerEnvironment;
  socketUrl: PerEnvironment;
  registrationApiUrl?: PerEnvironment;
  couchDb?: PerEnvironment;
  awsConfig: AwsConfig;
  organizations?: OrganizationConfig[];
}

/** The keys a configuration must have, in the order a refusal names them. */
export const REQUIRED_APP_CONFIG_KEYS: readonly (keyof QorAppConfig)[] = [
  'appName',
  'sport',
  'appNameShort',
  'homepage',
  'appUrl',
  'liveUrl',
  'modes',
  'defaultStageOptions',
  'theme',
  'liveResultsUrl',
  'backendUrl',
  'socketUrl',
  'awsConfig',
  'featureFlags',
];
