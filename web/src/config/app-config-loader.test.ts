import { loadAppConfig } from './app-config-loader';
import { toBuildAssetPath } from './build-asset-path';
import { fakeFileServer, sampleAppConfig, withoutKeys } from './config.test-support';

const BUILD_PATH = '/shared-assets/9/app-configurations/table_soccer/qor-app-config.json';
const FALLBACK_PATH = '/shared-assets/0/app-configurations/table_soccer/qor-app-config.json';

describe('loadAppConfig', () => {
  it('loads the build folder file only when it passes', async () => {
    const server = fakeFileServer({ [BUILD_PATH]: sampleAppConfig({ appName: 'from 9' }) });

    const config = await loadAppConfig('table_soccer', 9, server);

    expect(config.appName).toBe('from 9');
    expect(server.requested).toEqual([BUILD_PATH]);
  });

  const fallbackCases: { name: string; buildFolderFile: unknown }[] = [
    { name: 'is missing (the server answers with the host page)', buildFolderFile: undefined },
    { name: 'is refused by the server', buildFolderFile: new Response('gone', { status: 404 }) },
    { name: 'lacks a required key', buildFolderFile: withoutKeys(sampleAppConfig(), 'socketUrl') },
    { name: 'is not an object', buildFolderFile: ['appName'] },
  ];
  it.each(fallbackCases)('falls back to folder "0" when the build folder file $name', async ({ buildFolderFile }) => {
    const files: Record<string, unknown> = { [FALLBACK_PATH]: sampleAppConfig({ appName: 'from 0' }) };
    if (buildFolderFile !== undefined) {
      files[BUILD_PATH] = buildFolderFile;
    }
    const server = fakeFileServer(files);

    const config = await loadAppConfig('table_soccer', 9, server);

    expect(config.appName).toBe('from 0');
    expect(server.requested).toEqual([BUILD_PATH, FALLBACK_PATH]);
  });

  it('passes the fallback folder failure on, naming the missing keys in their required order', async () => {
    const broken = withoutKeys(sampleAppConfig(), 'featureFlags', 'socketUrl', 'appName');
    const server = fakeFileServer({ [BUILD_PATH]: broken, [FALLBACK_PATH]: broken });

    await expect(loadAppConfig('table_soccer', 9, server)).rejects.toThrow(
      /^Missing properties in config: appName, socketUrl, featureFlags$/,
    );
  });

  it('counts a key as present whatever its value', async () => {
    const server = fakeFileServer({ [BUILD_PATH]: { ...sampleAppConfig(), homepage: null } });

    await expect(loadAppConfig('table_soccer', 9, server)).resolves.toMatchObject({ homepage: null });
  });

  it('fails for a sport without a configuration folder', async () => {
    await expect(loadAppConfig('darts', 9, fakeFileServer({}))).rejects.toThrow(SyntaxError);
  });

  it('points the theme pictures at the build folder, also when the file came from folder "0"', async () => {
    const config = await loadAppConfig('table_soccer', 9, fakeFileServer({ [FALLBACK_PATH]: sampleAppConfig() }));

    expect(config.theme.favicon).toBe('/shared-assets/9/app-configurations/table_soccer/img/favicon/favicon.png');
    expect(config.theme.images['logoLarge']).toEqual({
      darkMode: '/shared-assets/9/app-configurations/table_soccer/img/logo-large-dark.svg',
      lightMode: '/shared-assets/9/app-configurations/table_soccer/img/logo-large-light.svg',
    });
    expect(config.modes[0].icon).toBe('shared-assets/img/modes/swiss.svg');
  });
});

describe('toBuildAssetPath', () => {
  const cases: [path: string, expected: string][] = [
    ['shared-assets/0/app-configurations/petanque/a.png', '/shared-assets/9/app-configurations/petanque/a.png'],
    ['/shared-assets/0/app-configurations/petanque/a.png', '/shared-assets/9/app-configurations/petanque/a.png'],
    // Only a leading fallback folder is replaced: nothing becomes "//shared-assets/..." or moves inside a path.
    ['media/shared-assets/0/a.png', 'media/shared-assets/0/a.png'],
    ['shared-assets/0a/b.png', 'shared-assets/0a/b.png'],
    ['shared-assets/img/modes/swiss.svg', 'shared-assets/img/modes/swiss.svg'],
    ['https://cdn.test/shared-assets/0/a.png', 'https://cdn.test/shared-assets/0/a.png'],
  ];
  it.each(cases)('%s becomes %s', (path, expected) => {
    expect(toBuildAssetPath(path, 9)).toBe(expected);
  });
});
