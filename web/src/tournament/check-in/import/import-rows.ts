/** What a column of an import file holds. */
export type ImportField = 'fullName' | 'firstName' | 'lastName' | 'id' | 'club' | 'ignore';

/** The field of a column for one player of a row (0 for the first). */
export interface ColumnMapping {
  field: ImportField;
  playerIndex: number;
}

export const IGNORE_MAPPING: ColumnMapping = { field: 'ignore', playerIndex: 0 };

/** An import file read into cells. */
export interface ParsedCsvTable {
  delimiter: ',' | ';' | '\t';
  /** Trimmed cells, every row padded to the longest. */
  rows: string[][];
  headerDetected: boolean;
  /** One per column of the first row. */
  suggestedMapping: ColumnMapping[];
}

export interface ImportPlayer {
  raw: string;
  explicitId?: string;
  firstName: string;
  lastName: string;
  club?: string;
}

/** One row of an import: one player, or the members of a team. */
export interface ImportEntryRow {
  key: string;
  raw: string;
  players: ImportPlayer[];
}

export const rowKey = (position: number): string => `row-${position}`;
