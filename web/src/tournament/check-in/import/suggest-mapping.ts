import { columnStats, type ColumnStats, isIdLike } from './column-stats';
import { recogniseHeaderText } from './header-text';
import { type ColumnMapping, IGNORE_MAPPING, type ImportField } from './import-rows';

/** Whether the first row names the columns: a known header word, or a text above a column of ids. */
export function detectHeader(rows: readonly string[][]): boolean {
  if (rows.length < 2) return false;
  const [first, ...data] = rows;
  if (first.some((cell) => recogniseHeaderText(cell) !== undefined)) return true;
  return first.some((cell, column) => {
    if (cell === '' || isIdLike(cell)) return false;
    const stats = columnStats(data.map((row) => row[column] ?? ''));
    return stats.nonEmpty > 0 && stats.numericRatio > 0.8;
  });
}

class MappingDraft {
  readonly columns: ColumnMapping[];
  private readonly used = new Set<string>();
  readonly explicitlyIgnored = new Set<number>();

  constructor(columnCount: number) {
    this.columns = Array.from({ length: columnCount }, () => ({ ...IGNORE_MAPPING }));
  }

  assign(column: number, field: ImportField, playerIndex = 0): void {
    const pair = `${field}:${playerIndex}`;
    if (field === 'ignore' || this.used.has(pair) || this.columns[column].field !== 'ignore') return;
    this.columns[column] = { field, playerIndex };
    this.used.add(pair);
  }

  isOpen(column: number): boolean {
    return this.columns[column].field === 'ignore' && !this.explicitlyIgnored.has(column);
  }

  has(field: ImportField): boolean {
    return this.used.has(`${field}:0`);
  }
}

function guessFromValues(draft: MappingDraft, stats: readonly ColumnStats[]): void {
  const open = () => stats.map((_, column) => column).filter((column) => draft.isOpen(column));
  const id = open().find((column) => {
    const s = stats[column];
    return s.nonEmpty > 0 && s.numericRatio > 0.9 && s.uniqueRatio > 0.9 && !s.consecutiveFromOne;
  });
  if (id !== undefined) draft.assign(id, 'id');
  const club = open().find((column) => {
    const s = stats[column];
    return s.nonEmpty > 1 && s.numericRatio < 0.2 && (s.clubKeywordRatio > 0.5 || s.uniqueRatio < 0.5);
  });
  if (club !== undefined) draft.assign(club, 'club');
  const texts = open().filter((column) => stats[column].nonEmpty > 0 && stats[column].numericRatio < 0.2);
  if (draft.has('fullName') || (draft.has('firstName') && draft.has('lastName')) || texts.length === 0) return;
  if (draft.has('firstName') || draft.has('lastName')) draft.assign(texts[0], draft.has('firstName') ? 'lastName' : 'firstName');
  else if (texts.length === 1) draft.assign(texts[0], 'fullName');
  else {
    const full = texts.find((column) => stats[column].spaceRatio > 0.6);
    if (full !== undefined) draft.assign(full, 'fullName');
    else {
      draft.assign(texts[0], 'firstName');
      draft.assign(texts[1], 'lastName');
    }
  }
}

/** A mapping per column of the first row: named by the header, the rest guessed from the values. */
export function suggestMapping(rows: readonly string[][], hasHeader: boolean): ColumnMapping[] {
  const draft = new MappingDraft(rows[0]?.length ?? 0);
  if (hasHeader) {
    rows[0].forEach((cell, column) => {
      const named = recogniseHeaderText(cell);
      if (named?.field === 'ignore') draft.explicitlyIgnored.add(column);
      else if (named) draft.assign(column, named.field, named.playerIndex);
    });
    // A header that names the players of a team is complete.
    if (draft.columns.some((mapping) => mapping.playerIndex > 0)) return draft.columns;
  }
  const data = hasHeader ? rows.slice(1) : rows;
  guessFromValues(draft, draft.columns.map((_, column) => columnStats(data.map((row) => row[column] ?? ''))));
  return draft.columns;
}
