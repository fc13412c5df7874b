import { InjectionToken } from '@angular/core';

/** The data a context menu component was opened with. */
export const QOR_CONTEXT_MENU_DATA = new InjectionToken<unknown>('QOR_CONTEXT_MENU_DATA');
