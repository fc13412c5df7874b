import buildSettings from '../../build-settings.json';

/** Constants fixed when the web application is built. */
export interface BuildInfo {
  readonly buildNumber: number;
  /** ISO 8601, UTC. */
  readonly buildTime: string;
  readonly version: string;
}

// Stamped by scripts/build-web.sh; a development build or a test run has no stamp.
declare const QOR_BUILD_TIME: string | undefined;

const UNSTAMPED_BUILD_TIME = '1970-01-01T00:00:00Z';

export const BUILD_INFO: BuildInfo = Object.freeze({
  buildNumber: buildSettings.buildNumber,
  buildTime: typeof QOR_BUILD_TIME === 'string' ? QOR_BUILD_TIME : UNSTAMPED_BUILD_TIME,
  version: buildSettings.version,
});
