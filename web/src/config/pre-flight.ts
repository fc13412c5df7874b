import { LoggerFactory } from '../engine/logging/logger-factory';
import { QorAppConfig } from './app-config';
import { loadAppConfig } from './app-config-loader';
import { BUILD_INFO, BuildInfo } from './build-info';
import { DisplayConfigService } from './display/display-config.service';
import { QorDisplayConfig } from './display/qor-display-config';
import { applyHeadElements } from './head-elements';
import { SportService } from './sport-service';

export interface PreFlightResult {
  appConfig: QorAppConfig;
  displayConfig: QorDisplayConfig;
  buildInfo: BuildInfo;
}

/** Loads one configuration of a sport for a build, or fails. */
export type ConfigurationLoader<T> = (sport: string, buildNumber: number) => Promise<T>;

/** The start screen's message when the application cannot start; in the shell there is no console to read. */
export const CONFIGURATION_FAILED_MESSAGE = 'The configuration could not be loaded.';

const log = LoggerFactory.get('PreFlight');

/** Loads and checks this page's configurations and dresses the page with them; the application starts only after. */
export async function preFlight(
  loadDisplayConfig: ConfigurationLoader<QorDisplayConfig> = (sport, buildNumber) =>
    DisplayConfigService.load(sport, buildNumber),
  page: Document = document,
): Promise<PreFlightResult> {
  const sport = SportService.value;
  const buildInfo = BUILD_INFO;
  try {
    // Promise.all settles with the first failure only, so two failing loads log once.
    const [appConfig, displayConfig] = await Promise.all([
      loadAppConfig(sport, buildInfo.buildNumber),
      loadDisplayConfig(sport, buildInfo.buildNumber),
    ]);
    applyHeadElements(page, appConfig);
    return { appConfig, displayConfig, buildInfo };
  } catch (error) {
    log.error(`Error loading config for ${sport}`, error);
    throw error;
  }
}
