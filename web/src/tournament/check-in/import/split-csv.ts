import { checkCell, IMPORT_LIMITS, ImportInputError } from './import-limits';
import type { ParsedCsvTable } from './import-rows';

/**
 * Cells of quoted CSV, trimmed, rows without any content left out. A line feed, a carriage return line feed or a
 * lone carriage return ends a row outside quotes. Cells and rows beyond the import's limits stop the reading.
 */
export function splitCsv(text: string, separator: ParsedCsvTable['delimiter']): string[][] {
  const rows: string[][] = [];
  let row: string[] = [];
  let cell = '';
  let quoted = false;
  const endCell = () => {
    const trimmed = cell.trim();
    checkCell(trimmed);
    row.push(trimmed);
    if (row.length > IMPORT_LIMITS.maxColumns) throw new ImportInputError('TOO_MANY_COLUMNS');
    cell = '';
  };
  const endRow = () => {
    endCell();
    if (row.some((value) => value !== '')) rows.push(row);
    if (rows.length > IMPORT_LIMITS.maxRows + 1) throw new ImportInputError('TOO_MANY_ROWS');
    row = [];
  };
  for (let at = 0; at < text.length; at++) {
    const char = text[at];
    if (quoted) {
      if (char !== '"') cell += char;
      else if (text[at + 1] === '"') {
        cell += '"';
        at++;
      } else quoted = false;
    } else if (char === '"' && cell.trim() === '') {
      cell = '';
      quoted = true;
    } else if (char === separator) endCell();
    else if (char === '\n') endRow();
    else if (char === '\r') {
      if (text[at + 1] !== '\n') endRow();
    } else {
      cell += char;
      // An endless cell stops here, not after the whole text was gathered.
      if (cell.length > IMPORT_LIMITS.maxCellLength * 4) checkCell(cell.trim());
    }
  }
  endRow();
  return rows;
}
