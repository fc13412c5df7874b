/// <reference types="node" />
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { describe, expect, it } from 'vitest';

import { RESULT_PAGE_QR_CODE_WIDGET, registeredWidgetDefinitions } from './widget-definitions';

// The unit tests run from the web workspace; the translations sit beside it.
const I18N = '../assets/i18n';
const LANGUAGES = ['en', 'de', 'nl', 'it', 'da'];

const definitions = [
  ...registeredWidgetDefinitions({ liveResultsUrl: '', startedAt: new Date() }),
  RESULT_PAGE_QR_CODE_WIDGET,
];

function texts(language: string): Record<string, string> {
  const read = (namespace: string) =>
    JSON.parse(readFileSync(join(I18N, namespace, `${language}.json`), 'utf8')) as Record<string, string>;
  return { ...read('shared'), ...read('display') };
}

describe('the widget labels', () => {
  it.each(LANGUAGES)('have a text for every option and remote-control section (%s)', (language) => {
    const table = texts(language);
    const keys = definitions.flatMap((definition) => [
      ...(definition.options ?? []).map((option) => option.translationKey),
      ...(definition.options?.some((option) => option.remoteControl) ? [`DISPLAY-WIDGET-${definition.id}`] : []),
    ]);
    expect(keys.length).toBeGreaterThan(50);
    expect(keys.filter((key) => !table[key])).toEqual([]);
  });
});
