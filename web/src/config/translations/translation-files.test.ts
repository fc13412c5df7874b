/// <reference types="node" />
import { existsSync, readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { TranslateMessageFormatCompiler } from 'ngx-translate-messageformat-compiler';

import { formErrorKey } from '../../ui-kit/forms/form-error-text';
import { TRANSLATION_NAMESPACES } from './translation-paths';

// The unit tests run from the web workspace; the translations sit beside it.
const I18N = '../assets/i18n';
const SOURCES = 'src';
const LANGUAGES = ['en', 'de', 'nl', 'it', 'da'];
type Table = Record<string, unknown>;

function readTable(path: string): Table {
  return JSON.parse(readFileSync(path, 'utf8')) as Table;
}

function namespaceTable(namespace: string, language: string): Table {
  return readTable(join(I18N, namespace, `${language}.json`));
}

function prefixOf(namespace: string): string {
  return `${namespace.toUpperCase().replaceAll('-', '_')}-`;
}

function sourceFiles(folder: string): string[] {
  return readdirSync(folder, { recursive: true, encoding: 'utf8' })
    .filter((file) => /\.(ts|html)$/.test(file) && !file.endsWith('.test.ts'))
    .map((file) => join(folder, file));
}

// A whole literal that is a translation key; keys assembled from parts are not seen here.
const KEY_PREFIXES = [...TRANSLATION_NAMESPACES.map(prefixOf), 'COMMON-', 'STANDINGS-', 'QOR_CORE-'];
const KEY_LITERAL = new RegExp(`['"\`]((?:${KEY_PREFIXES.join('|')})[A-Za-z0-9_]+(?:-[A-Za-z0-9_]+)*)['"\`]`, 'g');

// Keys the code assembles from parts, which the scan of literals cannot see.
const FORM_ERRORS = [
  'email',
  'httpsUrl',
  'maxlength',
  'minlength',
  'passwordMismatch',
  'pattern',
  'required',
  'slugAlreadyExists',
  'slugInvalidCharacters',
  'taken',
  'url',
  'username',
];
const TOURNAMENT_STATES = ['planned', 'pre-registration', 'check-in', 'ready', 'running', 'finished'];
const MODES = [
  'swiss',
  'rounds',
  'round_robin',
  'elimination',
  'double_elimination',
  'direct_playoffs',
  'lord_have_mercy',
  'poules',
  'snake_draw',
  'monster_dyp',
  'last_one_standing',
  'whist',
];
const CLOUD_OPERATIONS = ['CREATE_RESULT_PAGE', 'UPDATE_RESULT_PAGE', 'UPLOAD_HEADER_IMAGE', 'DELETE_HEADER_IMAGE'];
const ASSEMBLED_KEYS = [
  ...FORM_ERRORS.map(formErrorKey),
  ...TOURNAMENT_STATES.map((state) => `COMMON-TOURNAMENT_STATE-${state}`),
  ...MODES.flatMap((mode) => [`COMMON-MODES-${mode}`, `COMMON-MODES-${mode}-HTML`]),
  ...CLOUD_OPERATIONS.flatMap((operation) => [`MESSAGE-${operation}_SUCCESS`, `MESSAGE-${operation}_ERROR`]),
];
// The setup pages' entry-type choices, in the tournament-setup file.
const ENTRY_TYPE_KEYS = ['SINGLE', 'BYP', 'TEAM_NAME', 'DYP', 'MONSTER_DYP', 'TRIPLES'].flatMap((type) => [
  `TOURNAMENT_SETUP-ENTRY_TYPE-${type}`,
  `TOURNAMENT_SETUP-FORM_EXPLANATION-${type}`,
]);

// The engine declares the transaction names in its manager's operations and the change kinds in one table.
const ENGINE_SOURCES = '..';
function engineTexts(files: string[], pattern: RegExp): string[] {
  const found = files.flatMap((file) => [...readFileSync(join(ENGINE_SOURCES, file), 'utf8').matchAll(pattern)].map((match) => match[1]));
  return [...new Set(found)];
}
const MANAGER_FOLDER = 'competition/manager';
const TRANSACTION_NAMES = [
  ...engineTexts(
    readdirSync(join(ENGINE_SOURCES, MANAGER_FOLDER))
      .filter((file) => file.endsWith('.cpp'))
      .map((file) => join(MANAGER_FOLDER, file)),
    /\b(?:run|prepareTransaction)\("([A-Z_]+)"/g,
  ),
  // The import's one transaction, and names that logs of earlier versions carry.
  'IMPORT_TOURNAMENT',
  'PREPARE_NEXT_STAGE',
  'START_STAGE',
  'START_ALL_STAGES',
  'UPDATE_STANDINGS',
];
const CHANGE_KINDS = engineTexts(['engine/changes/Change.h'], /\{ChangeKind::\w+, "([A-Z_]+)"\}/g);

describe('the translation files', () => {
  const overrideFolders = readdirSync(join(I18N, 'shared', 'sport-overrides'));

  it('exist for every namespace and language, and for each sport override', () => {
    for (const namespace of TRANSLATION_NAMESPACES) {
      for (const language of LANGUAGES) {
        expect(existsSync(join(I18N, namespace, `${language}.json`)), `${namespace}/${language}`).toBe(true);
      }
    }
    expect(overrideFolders).toEqual(['petanque']);
    expect(readdirSync(join(I18N, 'shared', 'sport-overrides', 'petanque')).sort()).toEqual(
      LANGUAGES.map((language) => `${language}.json`).sort(),
    );
  });

  it('are flat tables of texts', () => {
    for (const namespace of TRANSLATION_NAMESPACES) {
      for (const language of LANGUAGES) {
        const table = namespaceTable(namespace, language);
        expect(Object.values(table).every((text) => typeof text === 'string'), `${namespace}/${language}`).toBe(true);
      }
    }
  });

  it.each(LANGUAGES)('hold no key in two namespace files, each in its own prefix (%s)', (language) => {
    const owner = new Map<string, string>();
    for (const namespace of TRANSLATION_NAMESPACES) {
      for (const key of Object.keys(namespaceTable(namespace, language))) {
        expect(owner.get(key), `${key} in ${namespace}`).toBeUndefined();
        owner.set(key, namespace);
        if (namespace !== 'shared') {
          expect(key.startsWith(prefixOf(namespace)), `${key} in ${namespace}`).toBe(true);
        }
      }
    }
  });

  it('give German every English key', () => {
    for (const namespace of TRANSLATION_NAMESPACES) {
      const german = namespaceTable(namespace, 'de');
      const missing = Object.keys(namespaceTable(namespace, 'en')).filter((key) => !(key in german));
      expect(missing, namespace).toEqual([]);
    }
  });

  it.each(LANGUAGES)('hold only messages that compile (%s)', (language) => {
    const compiler = new TranslateMessageFormatCompiler({ throwOnError: true });
    const files = [
      ...TRANSLATION_NAMESPACES.map((namespace) => join(I18N, namespace, `${language}.json`)),
      ...overrideFolders.map((sport) => join(I18N, 'shared', 'sport-overrides', sport, `${language}.json`)),
    ];
    for (const file of files) {
      for (const [key, text] of Object.entries(readTable(file))) {
        expect(() => compiler.compile(String(text), language), `${key} in ${file}`).not.toThrow();
      }
    }
  });

  it('have an English text for every key the code names', () => {
    const english = new Set(
      TRANSLATION_NAMESPACES.flatMap((namespace) => Object.keys(namespaceTable(namespace, 'en'))),
    );
    const named = sourceFiles(SOURCES).flatMap((file) =>
      [...readFileSync(file, 'utf8').matchAll(KEY_LITERAL)].map((match) => ({ key: match[1], file })),
    );
    // The update banner names its keys, so an empty list means the scan itself is broken.
    expect(named.length).toBeGreaterThan(0);
    expect(named.filter(({ key }) => !english.has(key)).map(({ key, file }) => `${key} in ${file}`)).toEqual([]);
  });

  it.each(LANGUAGES)('have a text for every key the code assembles from parts (%s)', (language) => {
    const shared = namespaceTable('shared', language);
    expect(ASSEMBLED_KEYS.filter((key) => typeof shared[key] !== 'string' || shared[key] === '')).toEqual([]);
  });

  it.each(LANGUAGES)('have a text for every entry-type choice of the setup pages (%s)', (language) => {
    const setup = namespaceTable('tournament-setup', language);
    expect(ENTRY_TYPE_KEYS.filter((key) => typeof setup[key] !== 'string' || setup[key] === '')).toEqual([]);
  });

  it.each(LANGUAGES)('name every transaction and change kind of the engine (%s)', (language) => {
    expect(TRANSACTION_NAMES.length).toBeGreaterThan(60);
    expect(CHANGE_KINDS.length).toBeGreaterThan(50);
    const sync = namespaceTable('sync', language);
    const keys = [
      ...TRANSACTION_NAMES.map((name) => `SYNC-TRANSACTION-${name}`),
      ...CHANGE_KINDS.map((kind) => `SYNC-CHANGE-${kind}`),
    ];
    expect(keys.filter((key) => typeof sync[key] !== 'string' || sync[key] === '')).toEqual([]);
  });
});
