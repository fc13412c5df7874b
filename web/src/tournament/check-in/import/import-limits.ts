/** Limits of what an import reads; beyond them the input is refused as a whole. */
export const IMPORT_LIMITS = {
  maxBytes: 5 * 1024 * 1024,
  maxRows: 5_000,
  maxCellLength: 200,
  // A line of thousands of cells is no list of participants, and one select per column would stall the page.
  maxColumns: 100,
  // Share of control characters (besides tabs and line breaks) above which decoded text counts as binary.
  maxControlShare: 0.1,
} as const;

export const IMPORT_ERROR_CODES = ['TOO_LARGE', 'TOO_MANY_ROWS', 'TOO_MANY_COLUMNS', 'CELL_TOO_LONG', 'BINARY', 'NO_ROWS', 'HEADER_ONLY'] as const;
export type ImportErrorCode = (typeof IMPORT_ERROR_CODES)[number];

/** Refused input; its text is `CHECK_IN-IMPORT_DIALOG-ERROR-<code>`. */
export class ImportInputError extends Error {
  constructor(readonly code: ImportErrorCode) {
    super(`Import refused: ${code}`);
  }

  get textKey(): string {
    return `CHECK_IN-IMPORT_DIALOG-ERROR-${this.code}`;
  }
}

const CONTROL = /[\u0000-\u0008\u000B\u000C\u000E-\u001F\u007F-\u009F]/g;

/** Refuses text that is binary data: NUL characters, or too many control characters. */
export function checkTextIsText(text: string): void {
  if (text.includes('\u0000')) throw new ImportInputError('BINARY');
  const controls = text.match(CONTROL)?.length ?? 0;
  if (text.length > 0 && controls / text.length > IMPORT_LIMITS.maxControlShare) throw new ImportInputError('BINARY');
}

export function checkSize(bytes: number): void {
  if (bytes > IMPORT_LIMITS.maxBytes) throw new ImportInputError('TOO_LARGE');
}

export function checkCell(text: string): void {
  if (text.length > IMPORT_LIMITS.maxCellLength) throw new ImportInputError('CELL_TOO_LONG');
}

export function checkRowCount(rows: number): void {
  if (rows === 0) throw new ImportInputError('NO_ROWS');
  if (rows > IMPORT_LIMITS.maxRows) throw new ImportInputError('TOO_MANY_ROWS');
}
