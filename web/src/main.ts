import { bootstrapApplication } from '@angular/platform-browser';

import { AppComponent } from './app/app.component';
import { appConfig } from './app/app.config';
import { CONFIGURATION_FAILED_MESSAGE, preFlight } from './config/pre-flight';
import { provideStartupValues } from './config/provide-startup-values';
import { isDesktop } from './desktop/desktop-global';
import { installExternalLinkHandler } from './desktop/external-url';
import { updateSplashScreen } from './desktop/splash-screen';
import { ENGINE_FAILED_MESSAGE, loadEngine } from './engine/engine-module-loader';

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

preFlight().then(
  async (result) => {
    if (!(await engineLoaded)) {
      updateSplashScreen(ENGINE_FAILED_MESSAGE);
      return;
    }
    await bootstrapApplication(AppComponent, {
      providers: [...appConfig.providers, ...provideStartupValues(result)],
    }).catch((error: unknown) => console.error(error));
  },
  (error: unknown) => {
    // The application never starts without its configuration; the start screen stays and says why.
    console.error(error);
    updateSplashScreen(CONFIGURATION_FAILED_MESSAGE);
  },
);
