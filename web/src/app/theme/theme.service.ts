import { DOCUMENT, inject, Injectable } from '@angular/core';
import { BehaviorSubject, map, Observable } from 'rxjs';

import { ThemeImage } from '../../config/app-config';
import { AppConfigService } from '../../config/app-config.service';
import { hexToComponents } from './hex-components';
import { themeShades } from './theme-shades';

/** The user's choice of look; "system" follows the operating system's preference. */
export type ThemeChoice = 'light' | 'dark' | 'system';

/** The brand colours of the sport configuration. */
export interface ThemeColors {
  primary: string;
  secondary: string;
  accentOnDark: string;
}

export const DARK_MODE_CLASS = 'qor-dark';
const PREFERS_DARK = '(prefers-color-scheme: dark)';

/** Light or dark look, the sport's colours in the style tokens, and the image variants that go with the look. */
@Injectable({ providedIn: 'root' })
export class ThemeService {
  private readonly document = inject(DOCUMENT);
  private readonly config = inject(AppConfigService);
  private readonly dark = new BehaviorSubject(false);
  private choice: ThemeChoice = 'system';
  private stopFollowingSystem?: () => void;

  readonly darkMode$: Observable<boolean> = this.dark.asObservable();

  /** Anything but "light" or "dark" counts as "system". */
  applyThemeFromSettings(choice: ThemeChoice | string | null | undefined): void {
    this.stopFollowingSystem?.();
    this.stopFollowingSystem = undefined;
    this.choice = choice === 'light' || choice === 'dark' ? choice : 'system';
    if (this.choice !== 'system') {
      this.setDarkMode(this.choice === 'dark');
      return;
    }
    const preference = this.document.defaultView?.matchMedia?.(PREFERS_DARK);
    this.setDarkMode(preference?.matches ?? false);
    if (preference) {
      const follow = (event: MediaQueryListEvent) => this.setDarkMode(event.matches);
      preference.addEventListener('change', follow);
      this.stopFollowingSystem = () => preference.removeEventListener('change', follow);
    }
  }

  setDarkMode(dark: boolean): void {
    this.dark.next(dark);
    this.document.documentElement.classList.toggle(DARK_MODE_CLASS, dark);
  }

  setPrimaryColors(colors: ThemeColors): void {
    const style = this.document.documentElement.style;
    for (const [palette, color] of [
      ['primary', colors.primary],
      ['secondary', colors.secondary],
    ] as const) {
      const components = hexToComponents(color);
      style.setProperty(`--accent-${palette}-rgb`, components.join(', '));
      for (const shade of themeShades(components)) {
        style.setProperty(`--theme-${palette}-${shade.name}`, shade.color);
        style.setProperty(`--theme-${palette}-contrast-${shade.name}`, shade.contrast);
      }
    }
    style.setProperty('--accent-on-dark', colors.accentOnDark);
  }

  /** The address of the configured image for the current look, again on every switch; fails for an unknown key. */
  getImageByKey(key: string): Observable<string> {
    return this.darkMode$.pipe(map((dark) => this.config.getImageUrl(key, dark)));
  }

  getImage(image: ThemeImage): Observable<string> {
    return this.darkMode$.pipe(map((dark) => (dark ? image.darkMode : image.lightMode)));
  }
}
