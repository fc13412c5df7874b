import { InjectionToken } from '@angular/core';

import buildSettings from '../../build-settings.json';

/** The address the error report names for reports sent by e-mail; a deployment setting. */
export const QOR_SUPPORT_EMAIL = new InjectionToken<string>('QOR_SUPPORT_EMAIL', {
  providedIn: 'root',
  factory: () => buildSettings.supportEmail,
});
