import { beforeAll, describe, expect, it } from 'vitest';

import { loadEngine } from '../../../engine/engine-module-loader';
import { ENGINE_LOAD_TIMEOUT_MS } from '../../../engine/testing/engine-load-timeout';
import { HOSTILE_FILES } from './hostile-input';
import { ImportInputError } from './import-limits';
import { readImportFile, readImportText } from './read-import';
import { rowsFromCsv } from './rows-from-csv';

function codeOf(read: () => unknown): string | undefined {
  try {
    read();
    return undefined;
  } catch (error) {
    if (error instanceof ImportInputError) return error.code;
    throw error;
  }
}

describe('reading an import', () => {
  beforeAll(() => loadEngine(), ENGINE_LOAD_TIMEOUT_MS);

  it.each(HOSTILE_FILES)('refuses a hostile file: %s', (_, bytes, code) => {
    expect(codeOf(() => readImportFile(bytes))).toBe(code);
  });

  it.each([
    ['nothing', ' ;\n', 'NO_ROWS'],
    ['5,001 entries', Array.from({ length: 5_001 }, (_, at) => `P${at}`).join(';'), 'TOO_MANY_ROWS'],
    ['a 300-character name', 'x'.repeat(300), 'CELL_TOO_LONG'],
    ['NUL characters', 'Anna\u0000Alpha', 'BINARY'],
    ['mostly controls', '\u0001\u0002\u0003a', 'BINARY'],
    ['a fine list', 'Anna Alpha; Bert', undefined],
  ])('refuses pasted text with the same limits: %s', (_, text, code) => {
    expect(codeOf(() => readImportText(text))).toBe(code);
  });

  it('reads UTF-16 without a mark and bidi controls into clean names', () => {
    const utf16 = new Uint8Array([...'Name\r\nZoe Ek\r\n'].flatMap((char) => [char.charCodeAt(0), 0]));
    const table = readImportFile(utf16);
    expect(rowsFromCsv(table, table.suggestedMapping, table.headerDetected).map((row) => row.raw)).toEqual(['Zoe Ek']);
    const bidi = readImportFile(new TextEncoder().encode('\u202EAnna\u202C Alpha\u2066\n\u200FBert\u2069 Bravo\n'));
    expect(rowsFromCsv(bidi, bidi.suggestedMapping, false).map((row) => row.raw)).toEqual(['Anna Alpha', '\u200FBert Bravo']);
  });
});
