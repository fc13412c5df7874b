import { inject, Injectable, Injector, isDevMode } from '@angular/core';

import type { StageOptions } from '../engine/records/competition';
import {
  AwsConfig,
  CalendarConfig,
  FeatureFlags,
  LocalizedText,
  ModeConfig,
  OrganizationConfig,
  PerEnvironment,
  StandingsColumnSetting,
  SupportedLanguage,
  ThemeConfig,
  ThemeImage,
} from './app-config';
import { toBuildAssetPath } from './build-asset-path';
import { STAGE_OPTION_RULES } from './stage-option-rules';
import { QOR_APP_CONFIG, QOR_BUILD_INFO } from './startup-tokens';

export interface StandingsConfig {
  columns: StandingsColumnSetting[];
  direction: 'rtl';
  hidePaused: boolean;
  hideRemoved: boolean;
}

/** Where the privacy page is when a configuration names none; a setting of the deployment. */
export const DEFAULT_PRIVACY_URL = 'http://127.0.0.1:4200/privacy';

const ENGLISH: SupportedLanguage = { code: 'en', name: 'English' };

/** Typed read access to the sport configuration and the build information. */
@Injectable({ providedIn: 'root' })
export class AppConfigService {
  private readonly config = inject(QOR_APP_CONFIG);
  private readonly buildInfo = inject(QOR_BUILD_INFO);
  // Looked up when first needed: pages that never ask for stage defaults start without the engine.
  private readonly injector = inject(Injector);

  getAvailableModes(): ModeConfig[] {
    return this.config.modes.filter((mode) => mode.hidden !== true);
  }

  getModeConfig(mode: string): ModeConfig | undefined {
    return this.config.modes.find((entry) => entry.name === mode);
  }

  getStandingsConfig(mode: string): StandingsConfig {
    const columns =
      this.getModeConfig(mode)?.standingsColumns ??
      this.stageOptionRules()
        .availableColumns(mode, this.getDefaultStageOptions())
        .map((id) => ({ _id: id, sort: true, visible: true }));
    return { columns, direction: 'rtl', hidePaused: false, hideRemoved: true };
  }

  getDefaultStageOptions(): StageOptions {
    return this.stageOptionRules().completeStageOptions(this.config.defaultStageOptions);
  }

  getTheme(): ThemeConfig {
    return this.config.theme;
  }

  getSport(): string {
    return this.config.sport;
  }

  getFeatureFlags(): FeatureFlags {
    return this.config.featureFlags;
  }

  getAwsConfig(): AwsConfig {
    return this.config.awsConfig;
  }

  getLiveResultsUrl(): string {
    return this.config.liveResultsUrl;
  }

  getAppName(): string {
    return this.config.appName;
  }

  getCalendarConfig(): CalendarConfig | undefined {
    return this.config.calendarConfig;
  }

  getImage(id: string): ThemeImage | undefined {
    return Object.hasOwn(this.config.theme.images, id) ? this.config.theme.images[id] : undefined;
  }

  getImageUrl(id: string, dark: boolean): string {
    const image = this.getImage(id);
    if (image === undefined) {
      throw new Error(`No image with id ${id} found`);
    }
    return toBuildAssetPath(dark ? image.darkMode : image.lightMode, this.buildInfo.buildNumber);
  }

  getBackendUrl(): string {
    return this.forThisBuild(this.config.backendUrl);
  }

  getRegistrationApiUrl(): string | undefined {
    const urls = this.config.registrationApiUrl;
    return urls === undefined ? undefined : this.forThisBuild(urls);
  }

  getCouchDb(): string | undefined {
    const urls = this.config.couchDb;
    return urls === undefined ? undefined : this.forThisBuild(urls);
  }

  /** The analytics base address without a trailing "/", or nothing; fails for anything but an HTTP(S) address. */
  getAnalyticsUrl(): string | undefined {
    const value = this.config.analyticsUrl;
    if (value === undefined || value.trim() === '') return undefined;
    const base = value.trim().replace(/\/+$/, '');
    if (!/^https?:\/\/[^/?#]+/i.test(base) || !URL.canParse(base)) {
      throw new Error(`analyticsUrl is no HTTP or HTTPS address: ${value}`);
    }
    return base;
  }

  getPlatform(): string {
    return 'html';
  }

  getOrganizations(): OrganizationConfig[] {
    return this.config.organizations ?? [];
  }

  getSupportedLanguages(): SupportedLanguage[] {
    return this.config.supportedLanguages ?? [ENGLISH];
  }

  getPrivacyUrl(language: string): string {
    const urls = this.config.privacyUrl;
    return urls === undefined ? DEFAULT_PRIVACY_URL : this.resolveLocalized(urls, language);
  }

  resolveLocalized(texts: LocalizedText, language: string): string {
    return texts[language] ?? texts['en'] ?? Object.values(texts)[0] ?? '';
  }

  isDevMode(): boolean {
    return isDevMode();
  }

  getAppVersion(): string {
    return `${this.buildInfo.version}+${this.buildInfo.buildNumber}`;
  }

  getSimpleAppVersion(): string {
    return this.buildInfo.version;
  }

  getBuildTime(): string {
    return this.buildInfo.buildTime;
  }

  getBuildNumber(): number {
    return this.buildInfo.buildNumber;
  }

  private forThisBuild(urls: PerEnvironment): string {
    return this.isDevMode() ? urls.development : urls.production;
  }

  private stageOptionRules() {
    return this.injector.get(STAGE_OPTION_RULES);
  }
}
