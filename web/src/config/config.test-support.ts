import { QorAppConfig } from './app-config';
import { Fetcher } from './configuration-file';

/** Answers each path from a table like the shell's file server: unknown paths get the host page. */
export function fakeFileServer(files: Record<string, unknown>): Fetcher & { requested: string[] } {
  const requested: string[] = [];
  const fetcher = async (path: string) => {
    requested.push(path);
    if (!Object.hasOwn(files, path)) {
      return new Response('<!doctype html><html></html>', { status: 200, headers: { 'Content-Type': 'text/html' } });
    }
    const body = files[path];
    return body instanceof Response ? body : Response.json(body);
  };
  return Object.assign(fetcher, { requested });
}

/** A configuration holding every required key, small enough to read in a test. */
export function sampleAppConfig(changes: Partial<QorAppConfig> = {}): QorAppConfig {
  return {
    appName: 'Brackora 3',
    sport: 'table_soccer',
    appNameShort: 'Brackora',
    homepage: 'http://127.0.0.1:4200/',
    appUrl: 'http://127.0.0.1:4200/',
    liveUrl: 'http://127.0.0.1:4200/live',
    modes: [
      { name: 'swiss', icon: 'shared-assets/img/modes/swiss.svg', color: 'modi-red', standingsColumns: [] },
      {
        name: 'lord_have_mercy',
        icon: 'shared-assets/img/modes/elimination.svg',
        color: 'modi-green',
        hidden: true,
        standingsColumns: [],
      },
    ],
    defaultStageOptions: { numPoints: 7 },
    theme: {
      favicon: 'shared-assets/0/app-configurations/table_soccer/img/favicon/favicon.png',
      colors: { primary: '#8dbd6b', secondary: '#e16f3d', accentOnDark: '#8dbd6b' },
      images: {
        logoLarge: {
          darkMode: 'shared-assets/0/app-configurations/table_soccer/img/logo-large-dark.svg',
          lightMode: '/shared-assets/0/app-configurations/table_soccer/img/logo-large-light.svg',
        },
      },
    },
    featureFlags: { forcedLogin: true },
    liveResultsUrl: 'http://127.0.0.1:4200/results',
    backendUrl: { development: 'http://dev.test/v1', production: 'http://prod.test/v1' },
    socketUrl: { development: 'http://dev.test/v1', production: 'http://prod.test/v1' },
    awsConfig: {
      Auth: { region: 'eu-central-1', identityPoolId: '', userPoolId: 'eu-central-1_LocalPool', clientId: 'c' },
    },
    ...changes,
  };
}

/** The configuration without the named keys. */
export function withoutKeys(config: QorAppConfig, ...keys: (keyof QorAppConfig)[]): Record<string, unknown> {
  const copy: Record<string, unknown> = { ...config };
  keys.forEach((key) => delete copy[key]);
  return copy;
}
