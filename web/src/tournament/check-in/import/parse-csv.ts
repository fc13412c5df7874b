import { chooseSeparator } from './choose-separator';
import type { ParsedCsvTable } from './import-rows';
import { splitCsv } from './split-csv';
import { detectHeader, suggestMapping } from './suggest-mapping';

/** A CSV text as a table of trimmed cells with the header detected and a mapping suggested. */
export function parseCsv(text: string): ParsedCsvTable {
  const content = text.startsWith('\uFEFF') ? text.slice(1) : text;
  const delimiter = chooseSeparator(content);
  const split = splitCsv(content, delimiter);
  const width = Math.max(0, ...split.map((row) => row.length));
  const rows = split.map((row) => [...row, ...Array<string>(width - row.length).fill('')]);
  const headerDetected = detectHeader(rows);
  return { delimiter, rows, headerDetected, suggestedMapping: suggestMapping(rows, headerDetected) };
}
