import { inject } from '@angular/core';

import { APP_ENVIRONMENT } from '../app-environment';
import { DatabaseLogTransport } from './database-log-transport';
import { LogStorageConfig, logStorageConfigFor, LogStorageService } from './log-storage.service';

/** In an injection context at start-up: every logger record from now on also goes to "qor-logs". */
export function startPersistentLog(): LogStorageConfig {
  const config = logStorageConfigFor(inject(APP_ENVIRONMENT));
  inject(LogStorageService).configure(config);
  inject(DatabaseLogTransport).attach();
  return config;
}
