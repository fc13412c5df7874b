import { InjectionToken, isDevMode } from '@angular/core';

/** Constants of the build the page runs in. */
export interface AppEnvironment {
  /** Not a development build. */
  readonly production: boolean;
  /** Switches the fast synchronisation off. */
  readonly disableSync: boolean;
}

export const APP_ENVIRONMENT = new InjectionToken<AppEnvironment>('APP_ENVIRONMENT', {
  providedIn: 'root',
  factory: () => ({ production: !isDevMode(), disableSync: false }),
});
