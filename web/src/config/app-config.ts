import type { DefaultStageOptions } from '../engine/helpers/stage-option-rules';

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

export interface AwsAuthConfig {
  region: string;
  identityPoolId: string;
  userPoolId: string;
  clientId: string;
  /** The user pool's address; without it the pool client uses the region's public address. A deployment setting. */
  endpoint?: string;
}

export interface AwsConfig {
  Auth: AwsAuthConfig;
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

/** The base addresses of the partner presentation service that remote displays follow. */
export interface PresentationUrls {
  production: string;
  staging: string;
  local: string;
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
  /** The analytics server's base address ("<base>/mtm.js", "<base>/mtm.html"); without it no analytics is sent. */
  analyticsUrl?: string;
  /** Where remote displays find the presentation service; without it they follow this machine. */
  presentationUrls?: PresentationUrls;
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
