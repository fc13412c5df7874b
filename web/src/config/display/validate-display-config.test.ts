/// <reference types="node" />
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';

import { BUILT_IN_ATTACHMENTS, BUILT_IN_SCREEN, BUILT_IN_THEME } from './built-in-display';
import { MissingPropertiesError } from '../missing-properties-error';
import { DisplayConfigService } from './display-config.service';
import { InvalidConfigValueError } from './invalid-config-value-error';
import { DISPLAY_THEME_COLOR_KEYS } from './qor-display-config';

const CONFIGURATIONS = '../assets/app-configurations';
const SHIPPED = ['orvl', 'petanque', 'plom', 'quendar', 'table_soccer', 'vmr'];

function validDocument(): Record<string, unknown> {
  return {
    _id: 'qor-display-config',
    screens: [{ ...BUILT_IN_SCREEN }],
    themes: [{ ...BUILT_IN_THEME, colors: { ...BUILT_IN_THEME.colors, primary: '#AbC' } }],
    _attachments: {},
  };
}

function withChange(change: (document: Record<string, unknown>) => void): Record<string, unknown> {
  const document = validDocument();
  change(document);
  return document;
}

function refusal(document: unknown): string {
  try {
    DisplayConfigService.validateConfig(document);
  } catch (error) {
    expect([MissingPropertiesError, InvalidConfigValueError].some((kind) => error instanceof kind)).toBe(true);
    return (error as Error).message;
  }
  throw new Error('the document was accepted');
}

describe('DisplayConfigService.validateConfig', () => {
  it.each([
    ['a document with an empty attachment table', validDocument()],
    ['a stored user document with type and revision', { ...validDocument(), type: 'display-config', _rev: '3-ab' }],
  ])('accepts %s', (_case, document) => {
    expect(DisplayConfigService.validateConfig(document)).toBe(true);
  });

  it.each([
    ['_attachments', withChange((document) => delete document['_attachments'])],
    ['screens, themes', withChange((document) => (delete document['themes'], delete document['screens']))],
    ['_id, screens, themes, _attachments', {}],
    ['_id, screens, themes, _attachments', null],
    ['_id, screens, themes, _attachments', ['screens']],
  ])('names the missing %s in order', (keys, document) => {
    expect(refusal(document)).toBe(`Missing properties in config: ${keys}`);
  });

  it('checks presence before the values', () => {
    expect(refusal({ screens: 'none', themes: [], _attachments: {} })).toBe('Missing properties in config: _id');
  });

  it.each([
    ['screens', withChange((document) => (document['screens'] = {}))],
    ['themes', withChange((document) => (document['themes'] = null))],
    ['_attachments', withChange((document) => (document['_attachments'] = []))],
    ['screens[0]', withChange((document) => (document['screens'] = ['default']))],
    ['screens[1].widgets', withChange((document) => (document['screens'] = [BUILT_IN_SCREEN, { _id: 'x' }]))],
    ['themes[0]', withChange((document) => (document['themes'] = [7]))],
    ['themes[0].colors', withChange((document) => (document['themes'] = [{ ...BUILT_IN_THEME, colors: '#fff' }]))],
  ])('refuses a wrong type at %s', (path, document) => {
    expect(refusal(document)).toBe(`Invalid value in config: ${path}`);
  });

  it.each(['red', '#12345', '#1234567', '#ggg', ' #fff', '#fff;background:url(x)', 12])(
    'refuses the theme colour %j',
    (color) => {
      const document = withChange((changed) => (changed['themes'] = [{ ...BUILT_IN_THEME, colors: { text: color } }]));
      expect(refusal(document)).toBe('Invalid value in config: themes[0].colors.text');
    },
  );
});

describe('the display built-ins', () => {
  it('form a valid configuration whose screen shows the two logo attachments', () => {
    const document = {
      _id: 'built-in',
      screens: [BUILT_IN_SCREEN],
      themes: [BUILT_IN_THEME],
      _attachments: BUILT_IN_ATTACHMENTS,
    };
    expect(DisplayConfigService.validateConfig(document)).toBe(true);
    const options = BUILT_IN_SCREEN.widgets[0].options;
    const shown = [options['imageDataDarkBg'], options['imageDataLightBg']];
    expect(Object.keys(BUILT_IN_ATTACHMENTS).sort()).toEqual(shown.sort());
    Object.values(BUILT_IN_ATTACHMENTS).forEach((attachment) =>
      expect(attachment.data.startsWith('data:image/svg+xml;base64,')).toBe(true),
    );
    expect(Object.keys(BUILT_IN_THEME.colors)).toEqual([...DISPLAY_THEME_COLOR_KEYS]);
  });
});

describe('the shipped display configurations', () => {
  it('exist for every configuration folder', () => {
    const folders = readdirSync(CONFIGURATIONS).filter((folder) =>
      readdirSync(join(CONFIGURATIONS, folder)).includes('qor-display-config.json'),
    );
    expect(folders.sort()).toEqual(SHIPPED);
  });

  it.each(SHIPPED)('%s is valid and every image it names is attached', (folder) => {
    const document = JSON.parse(readFileSync(join(CONFIGURATIONS, folder, 'qor-display-config.json'), 'utf8'));
    expect(DisplayConfigService.validateConfig(document)).toBe(true);
    expect(document._id).toBe('qor-display-config');
    const attachments = Object.keys(document._attachments);
    for (const screen of document.screens) {
      const named = [
        ...Object.values(screen.backgroundImage ?? {}),
        ...screen.widgets.flatMap((widget: { options: Record<string, unknown> }) =>
          [widget.options['imageDataDarkBg'], widget.options['imageDataLightBg']].filter((name) => name !== undefined),
        ),
      ];
      named.forEach((name) => expect(attachments, `${screen.name}`).toContain(name));
      const ids = screen.widgets.map((widget: { _id: string }) => widget._id);
      expect(new Set(ids).size, `${screen.name}`).toBe(ids.length);
    }
    for (const theme of document.themes) {
      expect(Object.keys(theme.colors)).toEqual([...DISPLAY_THEME_COLOR_KEYS]);
    }
  });

  it('give the federation edition the table-soccer file unchanged', () => {
    const read = (folder: string) => readFileSync(join(CONFIGURATIONS, folder, 'qor-display-config.json'), 'utf8');
    expect(read('orvl')).toBe(read('table_soccer'));
  });
});
