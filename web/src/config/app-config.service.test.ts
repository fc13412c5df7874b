import { TestBed } from '@angular/core/testing';

import petanqueFile from '../../assets/app-configurations/petanque/qor-app-config.json';
import tableSoccerFile from '../../assets/app-configurations/table_soccer/qor-app-config.json';
import { loadEngine } from '../engine/engine-module-loader';
import { engineStageOptionRules, type StageOptionRules } from '../engine/helpers/stage-option-rules';
import type { MatchConfiguration, StageOptions } from '../engine/records/competition';
import { ENGINE_LOAD_TIMEOUT_MS } from '../engine/testing/engine-load-timeout';
import { QorAppConfig } from './app-config';
import { AppConfigService, DEFAULT_PRIVACY_URL } from './app-config.service';
import { BuildInfo } from './build-info';
import { sampleAppConfig } from './config.test-support';
import { STAGE_OPTION_RULES } from './stage-option-rules';
import { QOR_APP_CONFIG, QOR_BUILD_INFO } from './startup-tokens';

const BUILD_INFO: BuildInfo = { buildNumber: 9, buildTime: '2026-10-28T09:16:42Z', version: '3.0.0' };
const TABLE_SOCCER = tableSoccerFile as QorAppConfig;
const PETANQUE = petanqueFile as QorAppConfig;

const rules: StageOptionRules = {
  completeStageOptions: (partial) => ({ numPoints: 5, twoAhead: false, ...partial }),
  availableColumns: (mode, options) => (mode === 'poules' && options['numPoints'] === 7 ? ['matchesWon', 'goals'] : []),
};

function service(config: QorAppConfig, stageOptionRules: StageOptionRules = rules): AppConfigService {
  TestBed.resetTestingModule();
  TestBed.configureTestingModule({
    providers: [
      { provide: QOR_APP_CONFIG, useValue: config },
      { provide: QOR_BUILD_INFO, useValue: BUILD_INFO },
      { provide: STAGE_OPTION_RULES, useValue: stageOptionRules },
    ],
  });
  return TestBed.inject(AppConfigService);
}

describe('AppConfigService', () => {
  const bare = sampleAppConfig();
  const cases: { name: string; config: QorAppConfig; read: (s: AppConfigService) => unknown; expected: unknown }[] = [
    {
      name: 'table soccer offers eight modes, without the hidden ones',
      config: TABLE_SOCCER,
      read: (s) => s.getAvailableModes().map((mode) => mode.name),
      expected: [
        'swiss',
        'rounds',
        'round_robin',
        'elimination',
        'monster_dyp',
        'last_one_standing',
        'whist',
        'double_elimination',
      ],
    },
    {
      name: 'table soccer has no poules entry',
      config: TABLE_SOCCER,
      read: (s) => s.getModeConfig('poules'),
      expected: undefined,
    },
    {
      name: 'a hidden mode still has its entry',
      config: TABLE_SOCCER,
      read: (s) => s.getModeConfig('direct_playoffs')?.standingsColumns,
      expected: [{ _id: 'result', sort: true, visible: true }],
    },
    {
      name: 'standings of a mode with an entry use its columns',
      config: TABLE_SOCCER,
      read: (s) => s.getStandingsConfig('swiss'),
      expected: {
        columns: [
          { _id: 'points', sort: true, visible: true },
          { _id: 'bh1', sort: true, visible: true },
          { _id: 'bh2', sort: true, visible: false },
          { _id: 'matches', sort: false, visible: true },
        ],
        direction: 'rtl',
        hidePaused: false,
        hideRemoved: true,
      },
    },
    {
      name: 'standings of a mode without an entry list every available column, sorted and visible',
      config: TABLE_SOCCER,
      read: (s) => s.getStandingsConfig('poules').columns,
      expected: [
        { _id: 'matchesWon', sort: true, visible: true },
        { _id: 'goals', sort: true, visible: true },
      ],
    },
    {
      name: 'default stage options are filled with the engine defaults',
      config: bare,
      read: (s) => s.getDefaultStageOptions(),
      expected: { numPoints: 7, twoAhead: false },
    },
    {
      name: 'no languages means English only',
      config: bare,
      read: (s) => s.getSupportedLanguages(),
      expected: [{ code: 'en', name: 'English' }],
    },
    { name: 'no organisations means an empty list', config: bare, read: (s) => s.getOrganizations(), expected: [] },
    {
      name: 'a language without a privacy page gets the English one',
      config: TABLE_SOCCER,
      read: (s) => s.getPrivacyUrl('nl'),
      expected: TABLE_SOCCER.privacyUrl?.['en'],
    },
    {
      name: 'the privacy page of the language',
      config: TABLE_SOCCER,
      read: (s) => s.getPrivacyUrl('de'),
      expected: TABLE_SOCCER.privacyUrl?.['de'],
    },
    {
      name: 'without English the first privacy page',
      config: sampleAppConfig({ privacyUrl: { fr: 'http://fr.test', it: 'http://it.test' } }),
      read: (s) => s.getPrivacyUrl('nl'),
      expected: 'http://fr.test',
    },
    {
      name: 'without privacy pages the default one',
      config: bare,
      read: (s) => s.getPrivacyUrl('de'),
      expected: DEFAULT_PRIVACY_URL,
    },
    {
      name: 'the dark image, pointed at the build folder',
      config: bare,
      read: (s) => s.getImageUrl('logoLarge', true),
      expected: '/shared-assets/9/app-configurations/table_soccer/img/logo-large-dark.svg',
    },
    {
      name: 'the light image, pointed at the build folder',
      config: bare,
      read: (s) => s.getImageUrl('logoLarge', false),
      expected: '/shared-assets/9/app-configurations/table_soccer/img/logo-large-light.svg',
    },
    { name: 'an unknown image', config: bare, read: (s) => s.getImage('toString'), expected: undefined },
    {
      name: 'a development build talks to the development backend',
      config: bare,
      read: (s) => s.getBackendUrl(),
      expected: 'http://dev.test/v1',
    },
    {
      name: 'no registration service configured',
      config: bare,
      read: (s) => s.getRegistrationApiUrl(),
      expected: undefined,
    },
    { name: 'no document database configured', config: bare, read: (s) => s.getCouchDb(), expected: undefined },
    { name: 'no analytics server configured', config: bare, read: (s) => s.getAnalyticsUrl(), expected: undefined },
    {
      name: 'the analytics server without its trailing slash',
      config: sampleAppConfig({ analyticsUrl: ' https://stats.test/tags/ ' }),
      read: (s) => s.getAnalyticsUrl(),
      expected: 'https://stats.test/tags',
    },
    {
      name: 'a blank analytics server counts as none',
      config: sampleAppConfig({ analyticsUrl: '  ' }),
      read: (s) => s.getAnalyticsUrl(),
      expected: undefined,
    },
    { name: 'the version with the build number', config: bare, read: (s) => s.getAppVersion(), expected: '3.0.0+9' },
    { name: 'the version alone', config: bare, read: (s) => s.getSimpleAppVersion(), expected: '3.0.0' },
    { name: 'the build time', config: bare, read: (s) => s.getBuildTime(), expected: '2026-10-28T09:16:42Z' },
    { name: 'the build number', config: bare, read: (s) => s.getBuildNumber(), expected: 9 },
    { name: 'the platform', config: bare, read: (s) => s.getPlatform(), expected: 'html' },
    {
      name: 'the sport',
      config: sampleAppConfig({ sport: 'petanque' }),
      read: (s) => s.getSport(),
      expected: 'petanque',
    },
  ];
  it.each(cases)('$name', ({ config, read, expected }) => {
    expect(read(service(config))).toEqual(expected);
  });

  it('fails for an image the theme does not have, naming it', () => {
    expect(() => service(bare).getImageUrl('partnerLogo', true)).toThrow(
      new Error('No image with id partnerLogo found'),
    );
  });

  it.each(['stats.test', 'javascript:alert(1)', 'ftp://stats.test'])('refuses the analytics server %s', (url) => {
    expect(() => service(sampleAppConfig({ analyticsUrl: url })).getAnalyticsUrl()).toThrow(
      `analyticsUrl is no HTTP or HTTPS address: ${url}`,
    );
  });

  const localized: [texts: Record<string, string>, language: string, expected: string][] = [
    [{ en: 'Join', de: 'Beitreten', nl: 'Lid worden' }, 'nl', 'Lid worden'],
    [{ en: 'Join', de: 'Beitreten' }, 'it', 'Join'],
    [{ de: 'Beitreten' }, 'en', 'Beitreten'],
    [{ de: 'Beitreten' }, 'da', 'Beitreten'],
    [{}, 'en', ''],
  ];
  it.each(localized)('resolves %o for %s as %s', (texts, language, expected) => {
    expect(service(bare).resolveLocalized(texts, language)).toBe(expected);
  });
});

describe("AppConfigService's stage defaults through the engine", () => {
  beforeAll(() => loadEngine(), ENGINE_LOAD_TIMEOUT_MS);

  const encounter = (numPoints: number): MatchConfiguration => ({
    name: 'Default',
    draw: false,
    numPoints,
    numSets: 1,
    twoAhead: false,
    quickEntry: false,
  });
  const shipped: [sport: string, config: QorAppConfig, expected: StageOptions][] = [
    [
      'table soccer',
      TABLE_SOCCER,
      { matchConfigurations: [encounter(7)], pointsForWin: 2, pointsForDraw: 1, byeRating: true, pairingStyle: 'monrad' },
    ],
    [
      'petanque',
      PETANQUE,
      { matchConfigurations: [encounter(13)], pointsForWin: 1, pointsForDraw: 0, byeRating: true, pairingStyle: 'dutch' },
    ],
  ];
  it.each(shipped)('the shipped %s configuration makes its one encounter of the flat fields', (_, config, expected) => {
    const options = service(config, engineStageOptionRules).getDefaultStageOptions();
    expect(options).toMatchObject(expected);
    const flatFields = ['name', 'draw', 'numPoints', 'numSets', 'twoAhead', 'quickEntry'];
    expect(Object.keys(options).filter((member) => flatFields.includes(member))).toEqual([]);
  });
});
