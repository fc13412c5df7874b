import { TestBed } from '@angular/core/testing';
import { firstValueFrom } from 'rxjs';

import { AppConfigService } from '../../config/app-config.service';
import { sampleAppConfig } from '../../config/config.test-support';
import { QOR_APP_CONFIG, QOR_BUILD_INFO } from '../../config/startup-tokens';
import { hexToComponents } from './hex-components';
import { themeShades } from './theme-shades';
import { DARK_MODE_CLASS, ThemeService } from './theme.service';

/** The operating system's colour-scheme preference, switchable by the test. */
function fakeSystemPreference(dark: boolean) {
  const listeners = new Set<(event: MediaQueryListEvent) => void>();
  const query = {
    get matches() {
      return dark;
    },
    addEventListener: (_: string, listener: (event: MediaQueryListEvent) => void) => listeners.add(listener),
    removeEventListener: (_: string, listener: (event: MediaQueryListEvent) => void) => listeners.delete(listener),
  };
  vi.stubGlobal('matchMedia', vi.fn(() => query));
  return {
    listeners,
    switchTo(next: boolean) {
      dark = next;
      listeners.forEach((listener) => listener({ matches: next } as MediaQueryListEvent));
    },
  };
}

function themeService(): ThemeService {
  TestBed.configureTestingModule({
    providers: [
      { provide: QOR_APP_CONFIG, useValue: sampleAppConfig() },
      { provide: QOR_BUILD_INFO, useValue: { buildNumber: 9, buildTime: '', version: '3.0.0' } },
      AppConfigService,
    ],
  });
  return TestBed.inject(ThemeService);
}

const isDark = () => document.documentElement.classList.contains(DARK_MODE_CLASS);
const token = (name: string) => document.documentElement.style.getPropertyValue(name);

afterEach(() => {
  vi.unstubAllGlobals();
  document.documentElement.classList.remove(DARK_MODE_CLASS);
  document.documentElement.removeAttribute('style');
});

describe('ThemeService', () => {
  it('starts light and follows the system while the choice is "system"', async () => {
    const system = fakeSystemPreference(true);
    const theme = themeService();
    expect(await firstValueFrom(theme.darkMode$)).toBe(false);

    theme.applyThemeFromSettings('system');
    expect(isDark()).toBe(true);
    system.switchTo(false);
    expect(isDark()).toBe(false);
    expect(await firstValueFrom(theme.darkMode$)).toBe(false);

    theme.applyThemeFromSettings('dark');
    expect(isDark()).toBe(true);
    system.switchTo(true);
    system.switchTo(false);
    expect(isDark()).toBe(true);
    expect(system.listeners.size).toBe(0);
  });

  it('keeps one follower of the system however often "system" is applied', () => {
    const system = fakeSystemPreference(false);
    const theme = themeService();
    const seen: boolean[] = [];
    theme.darkMode$.subscribe((dark) => seen.push(dark));
    for (let i = 0; i < 5; ++i) theme.applyThemeFromSettings('system');
    expect(system.listeners.size).toBe(1);

    seen.length = 0;
    system.switchTo(true);
    expect(seen).toEqual([true]);
  });

  it.each([
    { choice: 'light', dark: false },
    { choice: 'dark', dark: true },
    { choice: 'sepia', dark: true },
    { choice: undefined, dark: true },
  ])('the choice $choice with a dark system is dark: $dark', ({ choice, dark }) => {
    fakeSystemPreference(true);
    themeService().applyThemeFromSettings(choice);
    expect(isDark()).toBe(dark);
  });

  it('writes the brand colours and both palettes into the tokens', () => {
    themeService().setPrimaryColors({ primary: '#8dbd6b', secondary: '#abc', accentOnDark: '#ffa11b' });
    expect(token('--accent-primary-rgb')).toBe('141, 189, 107');
    expect(token('--accent-secondary-rgb')).toBe('170, 187, 204');
    expect(token('--accent-on-dark')).toBe('#ffa11b');
    expect(token('--theme-primary-500')).toBe('#8dbd6b');
    expect(token('--theme-secondary-500')).toBe('#aabbcc');
    for (const shade of ['50', '100', '200', '300', '400', '600', '700', '800', '900', 'A100', 'A200', 'A400', 'A700']) {
      expect(token(`--theme-primary-${shade}`)).toMatch(/^#[0-9a-f]{6}$/);
      expect(token(`--theme-secondary-contrast-${shade}`)).toMatch(/^#(000000|ffffff)$/);
    }
  });

  it('gives the configured image of the current look, again on every switch', () => {
    const theme = themeService();
    const urls: string[] = [];
    theme.getImageByKey('logoLarge').subscribe((url) => urls.push(url));
    theme.setDarkMode(true);
    expect(urls).toEqual([
      '/shared-assets/9/app-configurations/table_soccer/img/logo-large-light.svg',
      '/shared-assets/9/app-configurations/table_soccer/img/logo-large-dark.svg',
    ]);
  });
});

describe('hexToComponents', () => {
  it.each([
    ['#8dbd6b', [141, 189, 107]],
    ['#abc', [170, 187, 204]],
    ['#ABCDEF', [171, 205, 239]],
    ['#zzzzzz', [0, 0, 0]],
    ['#12345', [0, 0, 0]],
    ['8dbd6b0', [0, 0, 0]],
    ['', [0, 0, 0]],
  ])('reads %j as %j', (color, components) => {
    expect(hexToComponents(color)).toEqual(components);
  });
});

describe('themeShades', () => {
  const shades = themeShades([141, 189, 107]);
  const lightness = (hex: string) => {
    const [r, g, b] = hexToComponents(hex);
    return r * 299 + g * 587 + b * 114;
  };

  it('runs from light to dark through the colour itself, with black text on the bright shades only', () => {
    expect(shades.map((shade) => shade.name)).toEqual([
      '50', '100', '200', '300', '400', '500', '600', '700', '800', '900', 'A100', 'A200', 'A400', 'A700',
    ]);
    const plain = shades.slice(0, 10).map((shade) => lightness(shade.color));
    expect(plain).toEqual([...plain].sort((a, b) => b - a));
    for (const shade of shades) {
      expect(shade.contrast).toBe(lightness(shade.color) >= 200_000 ? '#000000' : '#ffffff');
    }
    expect(shades[0].contrast).toBe('#000000');
    expect(shades[9].contrast).toBe('#ffffff');
  });
});
