import type { LastErrorRecord } from '../app/errors/last-error.service';
import type { FeatureFlags } from '../config/app-config';
import type { UserSettings } from '../data/user-db/user-settings';
import type { User } from '../identity/user';
import type { DetectedOs } from '../ui-kit/platform/os-detector';
import type { IndexedDbInventoryEntry } from './indexed-db-inventory';

export interface ScreenInfo {
  width: number;
  height: number;
  viewportWidth: number;
  viewportHeight: number;
  devicePixelRatio: number;
}

/** Where and how the application ran when a problem was reported; its members in the order they are sent. */
export interface ErrorReportEnvironment {
  appName: string;
  /** With the build number: "3.0.0+9". */
  appVersion: string;
  buildNumber: number;
  buildTime: string;
  sport: string;
  featureFlags: FeatureFlags;
  devMode: boolean;
  language: string;
  /** "/" and the route's segments. */
  url: string;
  /** The page address without query and fragment. */
  fullUrl: string;
  userAgent: string;
  platform: string;
  os: DetectedOs;
  screen: ScreenInfo;
  online: boolean;
  displayMode: 'standalone' | 'browser';
  storageEstimate?: { usage: number; quota: number };
  machineId: string;
  user?: User;
  sync: { isSyncing: boolean; lastFullSync: string | null };
  userSettings: { loaded: boolean; settings: UserSettings };
  indexedDb?: IndexedDbInventoryEntry[];
  tournamentId?: string;
  hasTournamentDump: boolean;
  lastError?: LastErrorRecord;
  timestamp: string;
  timezone: string;
}
