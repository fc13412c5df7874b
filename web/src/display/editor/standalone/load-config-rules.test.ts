import { describe, expect, it } from 'vitest';

import { BUILT_IN_THEME } from '../../../config/display/built-in-display';
import { configText, parseConfigText, readConfig } from './load-config-rules';

const screen = { _id: 's1', name: 'Hall', fontSize: 20, gridConfig: { minCols: 24, maxCols: 24, minRows: 14, maxRows: 14 }, widgets: [] };
const theme = BUILT_IN_THEME;
const attachments = { 'logo.png': { content_type: 'image/png', data: 'AAAA' } };
const noScreens = 'No screens found in config file';
const noThemes = 'No themes found in config file';
const noAttachments = 'No attachments found in config file';

describe('loading a configuration text', () => {
  it.each([
    { text: '{', parsed: undefined },
    { text: '', parsed: undefined },
    { text: '{"screens": []}', parsed: { screens: [] } },
  ])('parses "$text"', ({ text, parsed }) => {
    expect(parseConfigText(text)).toEqual(parsed);
  });

  it.each([
    { name: 'a whole one', loaded: { _id: 'mine', screens: [screen], themes: [theme], _attachments: attachments }, alerts: [], taken: ['_id', 'screens', 'themes', '_attachments'] },
    { name: 'one without themes', loaded: { screens: [screen], _attachments: attachments }, alerts: [noThemes], taken: ['screens', '_attachments'] },
    { name: 'an empty object', loaded: {}, alerts: [noScreens, noThemes, noAttachments], taken: [] },
    { name: 'a list', loaded: [screen], alerts: [noScreens, noThemes, noAttachments], taken: [] },
    { name: 'empty lists', loaded: { screens: [], themes: [], _attachments: {} }, alerts: [noScreens, noThemes, noAttachments], taken: [] },
    {
      name: 'a bad colour',
      loaded: { screens: [screen], themes: [{ ...theme, colors: { ...theme.colors, primary: 'red' } }], _attachments: attachments },
      alerts: ['Invalid value in config: themes[0].colors.primary'],
      taken: ['screens', '_attachments'],
    },
    { name: 'screens of the wrong type', loaded: { screens: 'Hall', themes: [theme], _attachments: attachments }, alerts: ['Invalid value in config: screens'], taken: ['themes', '_attachments'] },
    { name: 'a screen without widgets', loaded: { screens: [{ _id: 's1' }], themes: [theme], _attachments: attachments }, alerts: ['Invalid value in config: screens[0].widgets'], taken: ['themes', '_attachments'] },
    { name: 'screens under one id', loaded: { screens: [screen, screen], themes: [theme], _attachments: attachments }, alerts: ['The screen id "s1" is used twice'], taken: ['themes', '_attachments'] },
    { name: 'attachments as a list', loaded: { screens: [screen], themes: [theme], _attachments: ['logo.png'] }, alerts: ['Invalid value in config: _attachments'], taken: ['screens', 'themes'] },
  ])('$name', ({ loaded, alerts, taken }) => {
    const reading = readConfig(loaded);
    expect(reading.alerts).toEqual(alerts);
    expect(Object.keys(reading.config).sort()).toEqual([...taken].sort());
  });

  it('hands the configuration out with an _id only when one was loaded', () => {
    const parts = { screens: [screen], themes: [theme], _attachments: attachments };
    expect(JSON.parse(configText(undefined, parts))).toEqual(parts);
    expect(Object.keys(JSON.parse(configText('mine', parts)))[0]).toBe('_id');
    expect(configText(undefined, parts)).toBe(JSON.stringify(parts, null, 2));
  });
});
