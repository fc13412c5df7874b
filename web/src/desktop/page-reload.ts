import { InjectionToken } from '@angular/core';

/** Reloads the page; a seam, since a test cannot reload its own page. */
export const PAGE_RELOAD = new InjectionToken<() => void>('PAGE_RELOAD', {
  providedIn: 'root',
  factory: () => () => window.location.reload(),
});
