import { readUserSettings } from './user-settings';

describe('readUserSettings', () => {
  const defaults = { enabledPlayerDatabases: [], theme: 'system' };

  it.each([
    ['nothing', undefined, defaults],
    ['no record', ['theme'], defaults],
    ['an empty document', {}, defaults],
    [
      'every member',
      {
        _id: 'qor-user-settings',
        _rev: '3-abc',
        type: 'user-settings',
        enabledPlayerDatabases: ['local', 'playerdb-table_soccer-orvl'],
        availablePlayerDatabases: ['local'],
        localDatabaseSettings: { useExternalDatabase: true, tableColumns: ['rating'] },
        theme: 'dark',
        language: 'de',
        welcomeDialogDismissed: false,
        somethingElse: 1,
      },
      {
        enabledPlayerDatabases: ['local', 'playerdb-table_soccer-orvl'],
        availablePlayerDatabases: ['local'],
        localDatabaseSettings: { useExternalDatabase: true, tableColumns: ['rating'] },
        theme: 'dark',
        language: 'de',
        welcomeDialogDismissed: false,
      },
    ],
    ['a language 7 and "yes" as dismissed', { language: 7, welcomeDialogDismissed: 'yes' }, defaults],
    ['the theme "blue"', { theme: 'blue' }, defaults],
    [
      'values of the wrong kind',
      {
        enabledPlayerDatabases: ['local', 3],
        availablePlayerDatabases: 'local',
        localDatabaseSettings: ['useExternalDatabase'],
        theme: null,
      },
      defaults,
    ],
    ['no local settings', { localDatabaseSettings: null, theme: 'light' }, { ...defaults, theme: 'light' }],
  ])('reads %s', (_case, document, expected) => {
    expect(readUserSettings(document)).toEqual(expected);
  });
});
