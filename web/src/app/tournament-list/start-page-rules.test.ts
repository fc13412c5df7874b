import { anonymousUserSettings, defaultUserSettings, UserSettings } from '../../data/user-db/user-settings';
import { carouselIndex } from './changelog/carousel-index';
import { pictureVersion } from './changelog/picture-version';
import { NoticeFacts, StartNotice, startNotice } from './start-notices';

const legacy: UserSettings = { ...defaultUserSettings(), availablePlayerDatabases: ['playerdb-dtfb'] };
const dismissed: UserSettings = { ...defaultUserSettings(), welcomeDialogDismissed: true };

describe('startNotice', () => {
  const facts = (fields: Partial<NoticeFacts>): NoticeFacts => ({
    settings: defaultUserSettings(),
    settingsLoaded: true,
    migrationShownThisVisit: false,
    welcomeCheckedThisSession: false,
    ...fields,
  });

  it.each<[string, Partial<NoticeFacts>, StartNotice]>([
    ['settings not loaded', { settingsLoaded: false }, 'none'],
    ['anonymous settings', { settings: anonymousUserSettings() }, 'none'],
    ['older player databases listed', { settings: legacy }, 'migration'],
    ['migration already shown in this visit', { settings: legacy, migrationShownThisVisit: true }, 'none'],
    ['a fresh session', {}, 'welcome'],
    ['welcome considered in this session', { welcomeCheckedThisSession: true }, 'none'],
    ['welcome dismissed for good', { settings: dismissed }, 'none'],
    ['migration comes before a due welcome', { settings: { ...legacy, welcomeDialogDismissed: false } }, 'migration'],
  ])('%s: %s', (_, fields, expected) => {
    expect(startNotice(facts(fields))).toBe(expected);
  });
});

describe('carouselIndex', () => {
  it.each([
    [3, 3, 0],
    [-1, 3, 2],
    [1, 3, 1],
    [0, 0, 0],
  ])('index %i of %i images shows %i', (index, count, expected) => {
    expect(carouselIndex(index, count)).toBe(expected);
  });
});

describe('pictureVersion', () => {
  const versions = [
    { name: '3.2.0' },
    { name: '3.1.0', images: ['a'] },
    { name: '3.0.1' },
    { name: '3.0.0', images: ['b'] },
  ];

  it.each<[number, string | undefined, string | undefined]>([
    [2, undefined, '3.1.0'],
    [3, '3.1.0', '3.0.0'],
    // Nothing at or above the newest: the first with images while none was chosen, else the choice stays.
    [0, undefined, '3.1.0'],
    [0, '3.0.0', '3.0.0'],
  ])('heading %i in view with %s shown picks %s', (visible, current, expected) => {
    const chosen = versions.find((version) => version.name === current);
    expect(pictureVersion(versions, visible, chosen)?.name).toBe(expected);
  });
});
