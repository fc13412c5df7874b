import { LoggerFactory } from '../engine/logging/logger-factory';
import { configurationFilePath } from './configuration-file';
import { sampleAppConfig } from './config.test-support';
import { QorDisplayConfig } from './display/qor-display-config';
import { preFlight } from './pre-flight';

const APP_CONFIG_PATH = configurationFilePath(9, 'table_soccer', 'qor-app-config.json');
const DISPLAY_CONFIG = { _id: 'display' } as unknown as QorDisplayConfig;

function serveFiles(files: Record<string, unknown>): string[] {
  const requested: string[] = [];
  vi.stubGlobal('fetch', async (path: string) => {
    requested.push(path);
    return Object.hasOwn(files, path) ? Response.json(files[path]) : new Response('<!doctype html>');
  });
  return requested;
}

function hostPage(): Document {
  const page = document.implementation.createHTMLDocument('Vantorel');
  page.head.insertAdjacentHTML('beforeend', '<link id="qor-favicon" rel="icon" href="data:," type="image/x-icon">');
  page.body.innerHTML = '<div id="startscreen"><img id="qor-splash-logo" alt=""></div>';
  return page;
}

function attributesOf(page: Document, id: string): Record<string, string> {
  const element = page.getElementById(id);
  return Object.fromEntries([...(element?.attributes ?? [])].map((attribute) => [attribute.name, attribute.value]));
}

describe('preFlight', () => {
  afterEach(() => {
    vi.unstubAllGlobals();
    vi.restoreAllMocks();
    delete window.__QOR_DESKTOP__;
  });

  it('hands over both configurations with the build information', async () => {
    serveFiles({ [APP_CONFIG_PATH]: sampleAppConfig() });
    const loadDisplayConfig = vi.fn(async () => DISPLAY_CONFIG);

    const result = await preFlight(loadDisplayConfig, hostPage());

    expect(result.appConfig.sport).toBe('table_soccer');
    expect(result.displayConfig).toBe(DISPLAY_CONFIG);
    expect(result.buildInfo).toMatchObject({ buildNumber: 9, version: '3.0.0' });
    expect(loadDisplayConfig).toHaveBeenCalledWith('table_soccer', 9);
  });

  it('sets the title, fills the head elements (creating missing ones) and the splash logo', async () => {
    serveFiles({ [APP_CONFIG_PATH]: sampleAppConfig() });
    const page = hostPage();

    await preFlight(async () => DISPLAY_CONFIG, page);

    const folder = '/shared-assets/9/app-configurations/table_soccer/img/favicon';
    expect(page.title).toBe('Brackora 3');
    expect(attributesOf(page, 'qor-favicon')).toEqual({
      id: 'qor-favicon',
      rel: 'icon',
      href: `${folder}/favicon.png`,
      type: 'image/png',
    });
    expect(attributesOf(page, 'qor-apple-touch-icon')).toEqual({
      id: 'qor-apple-touch-icon',
      rel: 'apple-touch-icon',
      href: `${folder}/apple-touch-icon.png`,
    });
    expect(attributesOf(page, 'qor-mask-icon')).toEqual({
      id: 'qor-mask-icon',
      rel: 'mask-icon',
      href: `${folder}/safari-pinned-tab.svg`,
      color: '#8dbd6b',
    });
    expect(attributesOf(page, 'qor-msapplication-config')).toEqual({
      id: 'qor-msapplication-config',
      name: 'msapplication-config',
      content: `${folder}/browserconfig.xml`,
    });
    const created = page.head.querySelectorAll('#qor-apple-touch-icon, #qor-mask-icon, #qor-msapplication-config');
    expect(created.length).toBe(3);
    expect(attributesOf(page, 'qor-splash-logo')).toEqual({
      id: 'qor-splash-logo',
      alt: 'Brackora 3',
      src: '/shared-assets/9/app-configurations/table_soccer/img/logo-large-dark.svg',
    });
  });

  const faviconTypes: [favicon: string, type: string][] = [
    ['shared-assets/0/x/favicon.ICO', 'image/x-icon'],
    ['shared-assets/0/x/favicon.svg', 'image/svg+xml'],
    ['shared-assets/0/x/favicon-96x96.png', 'image/png'],
    ['favicon', 'image/png'],
  ];
  it.each(faviconTypes)('gives the favicon %s the type %s', async (favicon, type) => {
    const config = sampleAppConfig();
    serveFiles({ [APP_CONFIG_PATH]: { ...config, theme: { ...config.theme, favicon } } });
    const page = hostPage();

    await preFlight(async () => DISPLAY_CONFIG, page);

    expect(page.getElementById('qor-favicon')?.getAttribute('type')).toBe(type);
  });

  it('loads the configuration of the sport the shell names', async () => {
    window.__QOR_DESKTOP__ = Object.freeze({ sport: 'petanque', updates: true });
    const requested = serveFiles({
      [configurationFilePath(9, 'petanque', 'qor-app-config.json')]: sampleAppConfig({ sport: 'petanque' }),
    });

    const result = await preFlight(async () => DISPLAY_CONFIG, hostPage());

    expect(result.appConfig.sport).toBe('petanque');
    expect(requested).toEqual(['/shared-assets/9/app-configurations/petanque/qor-app-config.json']);
  });

  it('fails for a sport without a configuration folder, logging once and leaving the page as it was', async () => {
    window.__QOR_DESKTOP__ = Object.freeze({ sport: 'darts', updates: true });
    serveFiles({});
    const errors = vi.spyOn(LoggerFactory.get('PreFlight'), 'error').mockImplementation(() => undefined);
    const page = hostPage();

    await expect(preFlight(async () => Promise.reject(new Error('no display')), page)).rejects.toThrow();

    expect(errors).toHaveBeenCalledTimes(1);
    expect(errors.mock.calls[0][0]).toBe('Error loading config for darts');
    expect(page.title).toBe('Vantorel');
  });

  it('fails when only the display configuration fails', async () => {
    serveFiles({ [APP_CONFIG_PATH]: sampleAppConfig() });
    vi.spyOn(LoggerFactory.get('PreFlight'), 'error').mockImplementation(() => undefined);
    const refusal = new Error('Missing properties in config: screens');

    await expect(preFlight(async () => Promise.reject(refusal), hostPage())).rejects.toBe(refusal);
  });
});
