import { inject, Injectable } from '@angular/core';

import { Fetcher, loadConfigurationFile } from '../configuration-file';
import { QOR_DISPLAY_CONFIG } from '../startup-tokens';
import { QorDisplayConfig } from './qor-display-config';
import { validateDisplayConfig } from './validate-display-config';

export const DISPLAY_CONFIG_FILE_NAME = 'qor-display-config.json';

/** The display configuration shipped with the running sport. */
@Injectable({ providedIn: 'root' })
export class DisplayConfigService {
  private readonly config = inject(QOR_DISPLAY_CONFIG);

  getDisplayConfig(): QorDisplayConfig {
    return this.config;
  }

  /** True for a usable document; otherwise throws why it is refused. */
  static validateConfig(document: unknown): document is QorDisplayConfig {
    return validateDisplayConfig(document);
  }

  /** The sport's checked file of this build, or of the fallback build when that fails. */
  static load(sport: string, buildNumber: number, fetcher?: Fetcher): Promise<QorDisplayConfig> {
    return loadConfigurationFile(sport, buildNumber, DISPLAY_CONFIG_FILE_NAME, checkedDisplayConfig, fetcher);
  }
}

function checkedDisplayConfig(document: unknown): QorDisplayConfig {
  validateDisplayConfig(document);
  return document as QorDisplayConfig;
}
