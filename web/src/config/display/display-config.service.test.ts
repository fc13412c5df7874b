import { TestBed } from '@angular/core/testing';

import { BUILT_IN_SCREEN, BUILT_IN_THEME } from './built-in-display';
import { DisplayConfigService } from './display-config.service';
import { QorDisplayConfig } from './qor-display-config';
import { QOR_DISPLAY_CONFIG } from '../startup-tokens';

const VALID: QorDisplayConfig = {
  _id: 'qor-display-config',
  screens: [BUILT_IN_SCREEN],
  themes: [BUILT_IN_THEME],
  _attachments: {},
};

const BUILD_FILE = '/shared-assets/9/app-configurations/petanque/qor-display-config.json';
const FALLBACK_FILE = '/shared-assets/0/app-configurations/petanque/qor-display-config.json';

function answer(body: unknown, status = 200): Response {
  return new Response(typeof body === 'string' ? body : JSON.stringify(body), { status });
}

describe('DisplayConfigService', () => {
  let served: Map<string, Response>;
  let requested: string[];

  beforeEach(() => {
    served = new Map();
    requested = [];
    vi.stubGlobal('fetch', async (path: string) => {
      requested.push(path);
      return served.get(path) ?? answer('<!doctype html><html></html>');
    });
  });

  afterEach(() => vi.unstubAllGlobals());

  it('gives the configuration handed to the application', () => {
    TestBed.configureTestingModule({ providers: [{ provide: QOR_DISPLAY_CONFIG, useValue: VALID }] });
    expect(TestBed.inject(DisplayConfigService).getDisplayConfig()).toBe(VALID);
  });

  it('loads the file of the running build', async () => {
    served.set(BUILD_FILE, answer(VALID));
    await expect(DisplayConfigService.load('petanque', 9)).resolves.toEqual(VALID);
    expect(requested).toEqual([BUILD_FILE]);
  });

  it.each([
    ['is missing', answer('<!doctype html><html></html>')],
    ['lacks a key', answer({ ...VALID, _id: undefined })],
    ['has a bad colour', answer({ ...VALID, themes: [{ ...BUILT_IN_THEME, colors: { primary: 'red' } }] })],
    ['is refused by the server', answer(VALID, 404)],
  ])('falls back to build 0 when the build file %s', async (_case, buildAnswer) => {
    served.set(BUILD_FILE, buildAnswer);
    served.set(FALLBACK_FILE, answer(VALID));
    await expect(DisplayConfigService.load('petanque', 9)).resolves.toEqual(VALID);
    expect(requested).toEqual([BUILD_FILE, FALLBACK_FILE]);
  });

  it('passes the fallback failure on unchanged', async () => {
    served.set(FALLBACK_FILE, answer({ _id: 'x', themes: [] }));
    await expect(DisplayConfigService.load('petanque', 9)).rejects.toThrow(
      'Missing properties in config: screens, _attachments',
    );
  });
});
