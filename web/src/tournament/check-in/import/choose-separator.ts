import type { ParsedCsvTable } from './import-rows';

type Separator = ParsedCsvTable['delimiter'];

const CANDIDATES: readonly Separator[] = [',', ';', '\t'];
const SAMPLE_LINES = 20;

/** Line ends of every kind, a lone carriage return included. */
export const LINE_END = /\r\n|\n|\r/;

function countOutsideQuotes(line: string, separator: Separator): number {
  let inside = false;
  let count = 0;
  for (const char of line) {
    if (char === '"') inside = !inside;
    else if (char === separator && !inside) count++;
  }
  return count;
}

/** The separator that occurs the same number of times on most of the first 20 non-blank lines; "," without any. */
export function chooseSeparator(text: string): Separator {
  const lines = text.split(LINE_END).filter((line) => line.trim() !== '').slice(0, SAMPLE_LINES);
  let best = { separator: ',' as Separator, score: 0, total: 0 };
  for (const separator of CANDIDATES) {
    const counts = lines.map((line) => countOutsideQuotes(line, separator));
    const linesPerCount = new Map<number, number>();
    for (const count of counts) if (count > 0) linesPerCount.set(count, (linesPerCount.get(count) ?? 0) + 1);
    const score = Math.max(0, ...linesPerCount.values());
    const total = counts.reduce((sum, count) => sum + count, 0);
    if (score > best.score || (score === best.score && total > best.total)) best = { separator, score, total };
  }
  return best.separator;
}
