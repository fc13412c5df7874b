import { decodeImportFile } from './decode-import-file';
import { recogniseHeaderText } from './header-text';
import { checkRowCount, checkSize, checkTextIsText, ImportInputError } from './import-limits';
import type { ImportEntryRow, ParsedCsvTable } from './import-rows';
import { parseCsv } from './parse-csv';
import { parseTextInput } from './parse-text-input';

/** An import file's table, or an `ImportInputError` for a file that is too big, binary or holds no entries. */
export function readImportFile(bytes: Uint8Array): ParsedCsvTable {
  checkSize(bytes.length);
  const text = decodeImportFile(bytes);
  checkTextIsText(text);
  const table = parseCsv(text);
  checkRowCount(table.rows.length - (table.headerDetected ? 1 : 0));
  const [first] = table.rows;
  if (table.rows.length === 1 && first.every((cell) => cell === '' || recogniseHeaderText(cell) !== undefined)) {
    throw new ImportInputError('HEADER_ONLY');
  }
  return table;
}

/** The rows of pasted text, under the same limits as a file. */
export function readImportText(text: string): ImportEntryRow[] {
  checkSize(new TextEncoder().encode(text).length);
  checkTextIsText(text);
  const rows = parseTextInput(text);
  if (rows.length === 0) throw new ImportInputError('NO_ROWS');
  return rows;
}
