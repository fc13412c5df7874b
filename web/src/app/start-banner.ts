import type { AppConfigService } from '../config/app-config.service';

const RULE = '='.repeat(25);

/** The lines the log starts with: what runs, in which build, against which services. */
export function startBannerLines(config: AppConfigService, sport: string): string[] {
  return [
    RULE,
    `${config.getAppName()} Started!`,
    RULE,
    `Version: ${config.getAppVersion()}`,
    `Build Time: ${config.getBuildTime()}`,
    `Dev Mode: ${config.isDevMode()}`,
    `Sport: ${sport}`,
    `Platform: ${config.getPlatform()}`,
    `Backend URL: ${config.getBackendUrl()}`,
    `CouchDB URL: ${config.getCouchDb()}`,
    `Live Page: ${config.getLiveResultsUrl()}`,
    'Feature Flags:',
    ...Object.entries(config.getFeatureFlags()).map(([flag, value]) => `  ${flag}: ${String(value)}`),
  ];
}
