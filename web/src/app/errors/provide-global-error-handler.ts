import {
  EnvironmentProviders,
  ErrorHandler,
  inject,
  makeEnvironmentProviders,
  provideEnvironmentInitializer,
} from '@angular/core';

import { GlobalErrorHandler } from './global-error-handler';

/** The application's error handler, made at start so that its window listeners catch failures from the first. */
export function provideGlobalErrorHandler(): EnvironmentProviders {
  return makeEnvironmentProviders([
    { provide: ErrorHandler, useExisting: GlobalErrorHandler },
    provideEnvironmentInitializer(() => inject(GlobalErrorHandler)),
  ]);
}
