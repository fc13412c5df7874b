import { TestBed } from '@angular/core/testing';

import { ThemeImage } from '../../config/app-config';
import { AppConfigService } from '../../config/app-config.service';
import { sampleAppConfig } from '../../config/config.test-support';
import { QOR_APP_CONFIG, QOR_BUILD_INFO } from '../../config/startup-tokens';
import { ThemeImageComponent } from './theme-image.component';
import { DARK_MODE_CLASS, ThemeService } from './theme.service';

const LINKED: ThemeImage = { lightMode: '/light.svg', darkMode: '', alt: 'Sponsor', link: 'https://example.org/' };

async function themeImage(inputs: Record<string, unknown>) {
  TestBed.configureTestingModule({
    providers: [
      { provide: QOR_APP_CONFIG, useValue: sampleAppConfig() },
      { provide: QOR_BUILD_INFO, useValue: { buildNumber: 9, buildTime: '', version: '3.0.0' } },
      AppConfigService,
    ],
  });
  const fixture = TestBed.createComponent(ThemeImageComponent);
  for (const [name, value] of Object.entries(inputs)) fixture.componentRef.setInput(name, value);
  await fixture.whenStable();
  const host = fixture.nativeElement as HTMLElement;
  return {
    fixture,
    image: () => host.querySelector('img'),
    link: () => host.querySelector('a'),
    theme: TestBed.inject(ThemeService),
  };
}

afterEach(() => {
  vi.restoreAllMocks();
  document.documentElement.classList.remove(DARK_MODE_CLASS);
});

describe('qor-theme-image', () => {
  it('shows the configured image of the current look', async () => {
    const { fixture, image, theme } = await themeImage({ imageId: 'logoLarge', limit: 'both' });
    expect(image()?.getAttribute('src')).toBe('/shared-assets/9/app-configurations/table_soccer/img/logo-large-light.svg');
    expect(image()?.className).toBe('full-height full-width');
    theme.setDarkMode(true);
    await fixture.whenStable();
    expect(image()?.getAttribute('src')).toBe('/shared-assets/9/app-configurations/table_soccer/img/logo-large-dark.svg');
    expect(image()?.style.objectFit).toBe('contain');
  });

  it('links an override with a link, in a new browser context that gets nothing of this one', async () => {
    const { fixture, image, link, theme } = await themeImage({ override: LINKED });
    expect(link()?.getAttribute('href')).toBe('https://example.org/');
    expect(link()?.getAttribute('target')).toBe('_blank');
    expect(link()?.getAttribute('rel')).toBe('noopener noreferrer');
    expect(image()?.getAttribute('alt')).toBe('Sponsor');

    theme.setDarkMode(true);
    await fixture.whenStable();
    expect(image()).toBeNull();
    expect(link()).toBeNull();
  });

  it('shows nothing and warns for a key the configuration does not have', async () => {
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => undefined);
    const { image } = await themeImage({ imageId: 'logoHuge', alt: 'Logo' });
    expect(image()).toBeNull();
    expect(warn).toHaveBeenCalledWith(expect.stringContaining('Error getting image url for key: logoHuge'));
  });
});
