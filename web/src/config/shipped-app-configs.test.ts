import { existsSync } from 'node:fs';

import orvlFile from '../../assets/app-configurations/orvl/qor-app-config.json';
import petanqueFile from '../../assets/app-configurations/petanque/qor-app-config.json';
import tableSoccerFile from '../../assets/app-configurations/table_soccer/qor-app-config.json';
import { checkedPoolEndpoint } from '../identity/pool-endpoint';
import { QorAppConfig, REQUIRED_APP_CONFIG_KEYS } from './app-config';
import { requireProperties } from './missing-properties-error';

// The shipped files as the web build serves them: folder "0" is the assets folder.
const ASSETS = `${process.cwd()}/assets`;
const SERVED_FOLDERS: [prefix: string, folder: string][] = [
  ['shared-assets/0/app-configurations/', `${ASSETS}/app-configurations/`],
  ['shared-assets/img/', `${ASSETS}/shared-img/`],
];

function fileOf(path: string): string {
  const found = SERVED_FOLDERS.find(([prefix]) => path.startsWith(prefix));
  return found === undefined ? path : found[1] + path.slice(found[0].length);
}

const shipped: [folder: string, config: QorAppConfig][] = [
  ['table_soccer', tableSoccerFile as QorAppConfig],
  ['petanque', petanqueFile as QorAppConfig],
  ['orvl', orvlFile as QorAppConfig],
];

describe.each(shipped)('the shipped %s configuration', (folder, config) => {
  it('has every required key', () => {
    expect(() => requireProperties(config, REQUIRED_APP_CONFIG_KEYS)).not.toThrow();
  });

  it('names only pictures that the build serves', () => {
    const favicon = config.theme.favicon;
    const faviconFolder = favicon.slice(0, favicon.lastIndexOf('/'));
    const paths = [
      favicon,
      ...['apple-touch-icon.png', 'safari-pinned-tab.svg', 'browserconfig.xml'].map(
        (name) => `${faviconFolder}/${name}`,
      ),
      ...Object.values(config.theme.images).flatMap((image) => [image.darkMode, image.lightMode]),
      ...config.modes.map((mode) => mode.icon),
    ];
    expect(favicon.startsWith(`shared-assets/0/app-configurations/${folder}/`)).toBe(true);
    expect(paths.filter((path) => !existsSync(fileOf(path)))).toEqual([]);
  });

  it('has the three logos and a logo for each organisation', () => {
    const organizationLogos = (config.organizations ?? []).map((organization) => organization.logoImageId);
    const ids = ['logoSmall', 'logoLarge', 'logoPoweredBy', ...organizationLogos];
    expect(ids.filter((id) => !Object.hasOwn(config.theme.images, id))).toEqual([]);
  });

  it('signs in at the one user pool, at an address the pool client accepts', () => {
    expect(config.awsConfig.Auth).toEqual(shipped[0][1].awsConfig.Auth);
    expect(config.awsConfig.Auth.endpoint).toBeDefined();
    expect(() => checkedPoolEndpoint(config.awsConfig.Auth.endpoint)).not.toThrow();
  });

  it('writes its colours as "#" and six hexadecimal digits', () => {
    expect(Object.values(config.theme.colors).filter((color) => !/^#[0-9a-f]{6}$/i.test(color))).toEqual([]);
  });
});
