import { beforeAll, describe, expect, it } from 'vitest';

import { loadEngine } from '../../../engine/engine-module-loader';
import { ENGINE_LOAD_TIMEOUT_MS } from '../../../engine/testing/engine-load-timeout';
import { chooseSeparator } from './choose-separator';
import { decodeImportFile } from './decode-import-file';
import { recogniseHeaderText } from './header-text';
import type { ColumnMapping } from './import-rows';
import { changeColumn, mappingFromValue, mappingOptions } from './mapping-values';
import { parseCsv } from './parse-csv';
import { parseTextInput } from './parse-text-input';
import { rowsFromCsv } from './rows-from-csv';

const utf8 = (text: string) => new TextEncoder().encode(text);
const bytes = (...values: number[]) => new Uint8Array(values);
const utf16le = (text: string, bom: boolean) => {
  const units = [...text].flatMap((char) => [char.charCodeAt(0) & 0xff, char.charCodeAt(0) >> 8]);
  return bytes(...(bom ? [0xff, 0xfe] : []), ...units);
};
const utf16be = (text: string) => bytes(0xfe, 0xff, ...[...text].flatMap((char) => [char.charCodeAt(0) >> 8, char.charCodeAt(0) & 0xff]));
// "Jürgen Müller;Köln" as windows-1252
const WINDOWS_1252 = bytes(...[...'J\xfcrgen M\xfcller;K\xf6ln\r\nH\xe4nsel Gro\xdf;Ulm'].map((char) => char.charCodeAt(0)));

const map = (...values: string[]): ColumnMapping[] => values.map(mappingFromValue);
const fields = (mapping: readonly ColumnMapping[]) => mapping.map(({ field, playerIndex }) => `${field}:${playerIndex}`);

describe('import parsing', () => {
  beforeAll(() => loadEngine(), ENGINE_LOAD_TIMEOUT_MS);

  it.each([
    ['UTF-8 with a byte-order mark', bytes(0xef, 0xbb, 0xbf, ...utf8('Vorname;Nachname\nÄnne;Öz')), 'Vorname;Nachname\nÄnne;Öz'],
    ['windows-1252 umlauts', WINDOWS_1252, 'Jürgen Müller;Köln\r\nHänsel Groß;Ulm'],
    ['UTF-16LE with a byte-order mark', utf16le('Name\nZoë Ünal', true), 'Name\nZoë Ünal'],
    ['UTF-16LE without a byte-order mark', utf16le('Name\nAnna Alpha', false), 'Name\nAnna Alpha'],
    ['UTF-16BE with a byte-order mark', utf16be('Name\nBert'), 'Name\nBert'],
    ['plain ASCII', utf8('a,b'), 'a,b'],
  ])('decodes %s', (_, input, text) => {
    expect(decodeImportFile(input)).toBe(text);
  });

  it.each([
    ['commas', 'a,b,c\nd,e,f', ','],
    ['semicolons', 'Vorname;Nachname;Verein\nAnna;Alpha;TFC', ';'],
    ['tabs', 'a\tb\nc\td', '\t'],
    ['a comma inside quotes does not count', '"Alpha, Anna";TFC\n"Bravo, Bert";SV', ';'],
    ['the most lines with one count win', 'a;b,c\nd;e\nf;g', ';'],
    ['a tie keeps the earlier', 'a,b;c', ','],
    ['no candidate at all', 'Anna Alpha\nBert Bravo', ','],
    ['a lone carriage return ends a line', 'a;b\rc;d\re,f', ';'],
  ])('chooses the separator: %s', (_, text, separator) => {
    expect(chooseSeparator(text)).toBe(separator);
  });

  it.each([
    ['a quoted comma', 'name,club\n"Alpha, Anna",TFC', [['name', 'club'], ['Alpha, Anna', 'TFC']]],
    ['a doubled quote', 'a,"say ""hi"""', [['a', 'say "hi"']]],
    ['a line break in quotes', 'a,"two\nlines"\nb,c', [['a', 'two\nlines'], ['b', 'c']]],
    ['carriage returns only', 'a;b\rc;d\r', [['a', 'b'], ['c', 'd']]],
    ['CRLF, blank rows dropped, short rows padded', 'a,b,c\r\n\r\n,,\r\nd\r\n', [['a', 'b', 'c'], ['d', '', '']]],
    ['a quote inside a cell stays', 'O"Brien, x', [['O"Brien', 'x']]],
    ['blanks before a quote', '  "a" ,b', [['a', 'b']]],
    ['a formula stays text', '=HYPERLINK("x"),b', [['=HYPERLINK("x")', 'b']]],
  ])('splits %s', (_, text, rows) => {
    expect(parseCsv(text).rows).toEqual(rows);
  });

  it.each([
    ['Vorname 2', 'firstName:1'],
    ['Player2', 'fullName:1'],
    ['E-Mail', 'ignore:0'],
    ['first_name', 'firstName:0'],
    ['Lizenz', 'id:0'],
    ['Lizenz 2023', undefined],
    ['Spieler 9', undefined],
    ['Prénom', 'firstName:0'],
    ['Anna', undefined],
  ])('recognises the header text %s', (text, mapping) => {
    const found = recogniseHeaderText(text);
    expect(found && `${found.field}:${found.playerIndex}`).toBe(mapping);
  });

  it.each([
    ['Vorname;Nachname;Verein', '\uFEFFVorname;Nachname;Verein\nAnna;Alpha;TFC\nBert;Bravo;SV', true, ['firstName:0', 'lastName:0', 'club:0']],
    ['a running number is no id', '1,Anna Alpha\n2,Bert Bravo\n3,Cora Charlie', false, ['ignore:0', 'fullName:0']],
    ['ids without header', 'L-17,Anna Alpha\nL-4,Bert Bravo\nL-9,Cora Charlie', false, ['id:0', 'fullName:0']],
    ['Spieler 1 and Spieler 2', 'Spieler 1,Spieler 2,Verein\nAnna,Bert,TFC\nCora,Dan,SV', true, ['fullName:0', 'fullName:1', 'club:0']],
    ['ID;Name;E-Mail', 'ID;Name;E-Mail\n17;Anna Alpha;a@x.de\n4;Bert Bravo;b@x.de', true, ['id:0', 'fullName:0', 'ignore:0']],
    ['a text above ids is a header', 'Nr,Wer\n17,Anna\n4,Bert', true, ['id:0', 'fullName:0']],
    ['first and last name without header', 'Anna,Alpha\nBert,Bravo\nCora,Charlie', false, ['firstName:0', 'lastName:0']],
    ['a club column by its words', 'Anna Alpha,TFC Nord e.V.\nBert Bravo,SV Süd', false, ['fullName:0', 'club:0']],
  ])('detects the header and suggests the mapping: %s', (_, text, header, mapping) => {
    const table = parseCsv(text);
    expect(table.headerDetected).toBe(header);
    expect(fields(table.suggestedMapping)).toEqual(mapping);
  });

  it('makes players from the mapped columns, splitting full names and cleaning what they show', () => {
    const table = parseCsv('Name,Lizenz,Name 2\n"Müller, Hans",L-1,Eva\u202E Ek\nx\u0007y\tz,,\n,L-3,\n');
    const rows = rowsFromCsv(table, table.suggestedMapping, table.headerDetected);
    expect(rows).toEqual([
      {
        key: 'row-0',
        raw: 'Hans Müller / Eva Ek',
        players: [
          { raw: 'Hans Müller', firstName: 'Hans', lastName: 'Müller', explicitId: 'L-1' },
          { raw: 'Eva Ek', firstName: 'Eva', lastName: 'Ek' },
        ],
      },
      { key: 'row-1', raw: 'xy z', players: [{ raw: 'xy z', firstName: 'xy', lastName: 'z' }] },
    ]);
  });

  it.each([
    [
      'a team, an id and a further row',
      'Anna Alpha / #L-123 Bert Bravo; Cora Charlie',
      [
        ['Anna Alpha / #L-123 Bert Bravo', [['Anna Alpha', undefined], ['Bert Bravo', 'L-123']]],
        ['Cora Charlie', [['Cora Charlie', undefined]]],
      ],
    ],
    ['an id alone', '#L-9', [['#L-9', [['', 'L-9']]]]],
    ['a lone "#" and empty pieces', '#;;\n / ;Dora', [['Dora', [['Dora', undefined]]]]],
    ['equal pieces once, a comma turned round', 'Müller, Hans\nMüller, Hans', [['Müller, Hans', [['Hans Müller', undefined]]]]],
    ['a formula is a name', '=HYPERLINK("x")', [['=HYPERLINK("x")', [['=HYPERLINK("x")', undefined]]]]],
  ])('reads the text format: %s', (_, text, expected) => {
    const rows = parseTextInput(text);
    expect(rows.map((row) => [row.raw, row.players.map((player) => [player.raw, player.explicitId])])).toEqual(expected);
    expect(rows.map((row) => row.key)).toEqual(expected.map((_, at) => `row-${at}`));
  });

  it('moves a chosen field from the column that held it and offers every player of the mapping', () => {
    const mapping = map('fullName:0', 'club:0', 'ignore:0');
    expect(fields(changeColumn(mapping, 2, 'fullName:0'))).toEqual(['ignore:0', 'club:0', 'fullName:0']);
    expect(fields(changeColumn(mapping, 1, 'ignore:0'))).toEqual(['fullName:0', 'ignore:0', 'ignore:0']);
    expect(mappingFromValue('id:x')).toEqual({ field: 'id', playerIndex: 0 });
    expect(mappingOptions(mapping, 2).map((option) => option.value)).toEqual([
      'ignore:0',
      ...['fullName', 'firstName', 'lastName', 'id', 'club'].map((field) => `${field}:0`),
      ...['fullName', 'firstName', 'lastName', 'id', 'club'].map((field) => `${field}:1`),
    ]);
    expect(mappingOptions(map('fullName:3'), 2)).toHaveLength(1 + 5 * 4);
  });
});
