import type { ApplicationRef, Type } from '@angular/core';
import { bootstrapApplication } from '@angular/platform-browser';

import { CONFIGURATION_FAILED_MESSAGE, preFlight } from '../config/pre-flight';
import { provideStartupValues } from '../config/provide-startup-values';
import { isDesktop } from '../desktop/desktop-global';
import { installExternalLinkHandler } from '../desktop/external-url';
import { updateSplashScreen } from '../desktop/splash-screen';
import { ENGINE_FAILED_MESSAGE, loadEngine } from '../engine/engine-module-loader';
import { appConfig } from './app.config';

/**
 * The web application's start: the engine and the configuration, then the
 * root component with the application's providers. Resolves to the started
 * application, or to undefined when it could not start (the start screen
 * says why).
 */
export async function startApplication(root: Type<unknown>): Promise<ApplicationRef | undefined> {
  // Before anything else, so no link click in the shell can navigate the web view away.
  if (isDesktop()) {
    installExternalLinkHandler();
  }

  // The engine loads beside the configuration: the configuration's defaults are read through it.
  const engineLoaded = loadEngine().then(
    () => true,
    (error: unknown) => {
      console.error(error);
      return false;
    },
  );

  let result;
  try {
    result = await preFlight();
  } catch (error: unknown) {
    // The application never starts without its configuration; the start screen stays and says why.
    console.error(error);
    updateSplashScreen(CONFIGURATION_FAILED_MESSAGE);
    return undefined;
  }
  if (!(await engineLoaded)) {
    updateSplashScreen(ENGINE_FAILED_MESSAGE);
    return undefined;
  }
  return bootstrapApplication(root, {
    providers: [...appConfig.providers, ...provideStartupValues(result)],
  }).catch((error: unknown) => {
    console.error(error);
    return undefined;
  });
}
