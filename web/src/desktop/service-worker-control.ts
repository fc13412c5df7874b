import { InjectionToken } from '@angular/core';

/**
 * Whether a service worker already serves this page. On a first visit none does yet: the files came from the
 * server, and asking the worker would wait until it has installed, or for ever when it cannot.
 */
export const PAGE_UNDER_SERVICE_WORKER = new InjectionToken<() => boolean>('PAGE_UNDER_SERVICE_WORKER', {
  providedIn: 'root',
  factory: () => () => typeof navigator !== 'undefined' && !!navigator.serviceWorker?.controller,
});
