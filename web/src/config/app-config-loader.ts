import { QorAppConfig, REQUIRED_APP_CONFIG_KEYS, ThemeConfig, ThemeImage } from './app-config';
import { toBuildAssetPath } from './build-asset-path';
import { Fetcher, loadConfigurationFile } from './configuration-file';
import { requireProperties } from './missing-properties-error';

export const APP_CONFIG_FILE_NAME = 'qor-app-config.json';

/** The sport's configuration with every key it must have, its image paths pointed at this build's folder. */
export async function loadAppConfig(sport: string, buildNumber: number, fetcher?: Fetcher): Promise<QorAppConfig> {
  const config = await loadConfigurationFile(
    sport,
    buildNumber,
    APP_CONFIG_FILE_NAME,
    (document) => requireProperties<QorAppConfig>(document, REQUIRED_APP_CONFIG_KEYS),
    fetcher,
  );
  // Also when the file came from the fallback folder: this build's folder holds the same pictures.
  return { ...config, theme: themeForBuild(config.theme, buildNumber) };
}

function themeForBuild(theme: ThemeConfig, buildNumber: number): ThemeConfig {
  const images: Record<string, ThemeImage> = {};
  for (const [id, image] of Object.entries(theme.images ?? {})) {
    images[id] = {
      ...image,
      darkMode: toBuildAssetPath(image.darkMode, buildNumber),
      lightMode: toBuildAssetPath(image.lightMode, buildNumber),
    };
  }
  return { ...theme, favicon: toBuildAssetPath(theme.favicon, buildNumber), images };
}
