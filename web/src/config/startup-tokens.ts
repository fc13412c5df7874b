import { InjectionToken } from '@angular/core';

import { QorAppConfig } from './app-config';
import { BuildInfo } from './build-info';
import { QorDisplayConfig } from './display/qor-display-config';

/** The values the pre-flight hands to the application when it starts it. */
export const QOR_APP_CONFIG = new InjectionToken<QorAppConfig>('QOR_APP_CONFIG');
export const QOR_BUILD_INFO = new InjectionToken<BuildInfo>('QOR_BUILD_INFO');
export const QOR_DISPLAY_CONFIG = new InjectionToken<QorDisplayConfig>('QOR_DISPLAY_CONFIG');
