/** What the values of one column look like, blank values left out. */
export interface ColumnStats {
  nonEmpty: number;
  numericRatio: number;
  spaceRatio: number;
  uniqueRatio: number;
  clubKeywordRatio: number;
  /** Every value reads as an integer and sorted they are 1, 2, …, n: a running number. */
  consecutiveFromOne: boolean;
}

const ID_LIKE = /^[A-Za-z]{0,3}[-_ ]?\d+$/;
const CLUB = /\b(fc|sv|tsv|vfl|vfb|djk|esv|kickers|e\.? ?v\.?|club|verein)\b|^\d+\./i;

export const isIdLike = (value: string): boolean => ID_LIKE.test(value.trim());

function runsFromOne(values: readonly string[]): boolean {
  const numbers: number[] = [];
  for (const value of values) {
    const digits = /^\d+/.exec(value.trim());
    if (!digits) return false;
    numbers.push(Number(digits[0]));
  }
  numbers.sort((a, b) => a - b);
  return numbers.every((number, at) => number === at + 1);
}

export function columnStats(column: readonly string[]): ColumnStats {
  const values = column.filter((value) => value.trim() !== '');
  const n = values.length;
  if (n === 0) return { nonEmpty: 0, numericRatio: 0, spaceRatio: 0, uniqueRatio: 0, clubKeywordRatio: 0, consecutiveFromOne: false };
  const share = (test: (value: string) => boolean) => values.filter(test).length / n;
  return {
    nonEmpty: n,
    numericRatio: share(isIdLike),
    spaceRatio: share((value) => value.trim().includes(' ')),
    uniqueRatio: new Set(values.map((value) => value.trim().toLowerCase())).size / n,
    clubKeywordRatio: share((value) => CLUB.test(value)),
    consecutiveFromOne: runsFromOne(values),
  };
}
