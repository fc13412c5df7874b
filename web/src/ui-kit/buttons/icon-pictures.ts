import { InjectionToken } from '@angular/core';

import { BUILT_IN_ICON_PICTURES, IconPictures } from './built-in-icons';

/** The pictures `qor-icon` draws for its built-in names. */
export const QOR_ICON_PICTURES = new InjectionToken<IconPictures>('QOR_ICON_PICTURES', {
  providedIn: 'root',
  factory: () => BUILT_IN_ICON_PICTURES,
});
