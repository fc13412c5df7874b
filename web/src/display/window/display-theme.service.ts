import { DOCUMENT, inject, Injectable } from '@angular/core';

import { DISPLAY_THEME_COLOR_KEYS, type DisplayThemeColorKey, type DisplayThemeColors } from '../../config/display/qor-display-config';

const KEBAB = (key: string) => key.replace(/[A-Z]/g, (letter) => `-${letter.toLowerCase()}`);

// Every colour sets its property; the running match's highlight follows the primary colour.
const EXTRA_PROPERTIES: Partial<Record<DisplayThemeColorKey, readonly string[]>> = {
  primary: ['--color-external-active-match'],
};

/** The style properties each theme colour sets on the display document. */
export function themeProperties(colors: Partial<DisplayThemeColors>): [string, string][] {
  return DISPLAY_THEME_COLOR_KEYS.flatMap((key) => {
    const value = colors[key];
    if (value === undefined) return [];
    const names = [`--color-external-${KEBAB(key)}`, ...(EXTRA_PROPERTIES[key] ?? [])];
    return names.map((name): [string, string] => [name, value]);
  });
}

/** Puts a theme's colours on the document root, where every widget of the window reads them. */
@Injectable({ providedIn: 'root' })
export class DisplayThemeService {
  private readonly root = inject(DOCUMENT).documentElement;

  applyTheme(colors: Partial<DisplayThemeColors>): void {
    for (const [name, value] of themeProperties(colors)) this.root.style.setProperty(name, value);
  }
}
