/// <reference types="node" />
import { existsSync, readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { TranslateMessageFormatCompiler } from 'ngx-translate-messageformat-compiler';

import { TRANSLATION_NAMESPACES } from './translation-paths';

// The unit tests run from the web workspace; the translations sit beside it.
const I18N = '../assets/i18n';
const SOURCES = 'src';
const LANGUAGES = ['en', 'de', 'nl', 'it', 'da'];
const EMPTY_FILES = ['error-report/nl', 'error-report/it', 'error-report/da'];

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

  it('are flat tables of texts, the empty ones empty', () => {
    for (const namespace of TRANSLATION_NAMESPACES) {
      for (const language of LANGUAGES) {
        const table = namespaceTable(namespace, language);
        expect(Object.values(table).every((text) => typeof text === 'string'), `${namespace}/${language}`).toBe(true);
      }
    }
    EMPTY_FILES.forEach((file) => expect(readTable(join(I18N, `${file}.json`))).toEqual({}));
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
});
