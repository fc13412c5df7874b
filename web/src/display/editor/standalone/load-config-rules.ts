import type { DisplayAttachment, DisplayScreen, DisplayTheme } from '../../../config/display/qor-display-config';
import { checkDisplayConfig } from '../../protocol/check-display-config';

/** What a loaded configuration text gives the page: each part only when present and sound. */
export interface LoadedConfig {
  _id?: string;
  screens?: DisplayScreen[];
  themes?: DisplayTheme[];
  _attachments?: Record<string, DisplayAttachment>;
}

export interface ConfigReading {
  alerts: string[];
  config: LoadedConfig;
}

const PARTS = [
  { key: 'screens', missing: 'No screens found in config file' },
  { key: 'themes', missing: 'No themes found in config file' },
  { key: '_attachments', missing: 'No attachments found in config file' },
] as const;

// Each part is checked alone, as the displays check a whole configuration: the others stand in empty.
const EMPTY_CONFIG = { _id: 'loaded', screens: [], themes: [], _attachments: {} };

const isEmpty = (value: unknown) => value === undefined || value === null || (typeof value === 'object' && Object.keys(value).length === 0);

/** The parsed text, or undefined when it is no JSON. */
export function parseConfigText(text: string): unknown {
  try {
    return JSON.parse(text) as unknown;
  } catch {
    return undefined;
  }
}

/**
 * The parts of a parsed configuration the page takes, with an alert for each part missing or refused; a refused part
 * leaves the page's own in place.
 */
export function readConfig(parsed: unknown): ConfigReading {
  const document = typeof parsed === 'object' && parsed !== null && !Array.isArray(parsed) ? (parsed as Record<string, unknown>) : {};
  const alerts: string[] = [];
  const config: Record<string, unknown> = {};
  for (const { key, missing } of PARTS) {
    const value = document[key];
    if (isEmpty(value)) {
      alerts.push(missing);
      continue;
    }
    try {
      checkDisplayConfig({ ...EMPTY_CONFIG, [key]: value });
      config[key] = value;
    } catch (error: unknown) {
      alerts.push(error instanceof Error ? error.message : String(error));
    }
  }
  if (typeof document['_id'] === 'string') config['_id'] = document['_id'];
  return { alerts, config: config as LoadedConfig };
}

/** The configuration as the page hands it out: indented by two, with an `_id` only when one was loaded. */
export function configText(id: string | undefined, config: Required<Omit<LoadedConfig, '_id'>>): string {
  return JSON.stringify({ ...(id === undefined ? {} : { _id: id }), ...config }, null, 2);
}
