/** What a document builder reads: the tournament's rounds, matches and standings, already named and translated. */

export type Translate = (key: string, params?: Record<string, unknown>) => string;

export interface PrintMatch {
  homeName: string;
  awayName: string;
  homePlayerNames: string[];
  awayPlayerNames: string[];
  /** On a court now. */
  active: boolean;
  courtName?: string;
  roundName: string;
  state: string;
  /** Per encounter the summed scores, both empty when no set has one. */
  encounters: [number | '', number | ''][];
  winner?: number;
  draw?: boolean;
  points?: number[];
}

export interface PrintRound {
  name: string;
  shortName: string;
  index: number;
  groupName: string;
  matches: PrintMatch[];
}

export interface PrintStandingsEntry {
  rank: number;
  result: number;
  entryName: string;
  stats: Record<string, number | string | boolean>;
}

export interface PrintStandingsGroup {
  groupName: string;
  /** The group's own name, when it has one; its heading then carries the group label. */
  ownName?: string;
  columns: string[];
  entries: PrintStandingsEntry[];
}

export interface PrintFinalRow {
  rank: number;
  entryName: string;
}

/** The logo as the generator takes it: SVG text or a data address. */
export type PrintLogo = { svg: string } | { image: string } | undefined;

/** What every document shares: the tournament's name, the footer's date and the logo. */
export interface PrintChrome {
  tournamentName: string;
  date: string;
  logo: PrintLogo;
}

/** A document description as the PDF generator reads it. */
export type PdfDocument = Record<string, unknown>;

/** A side's names; a single one is split at a "/", "-" or "\" run with blanks around it ("Anna / Bert"). */
export function sideNames(names: readonly string[]): string[] {
  if (names.length !== 1) return [...names];
  return names[0].split(/\s+[/\\-]+\s+/).filter((name) => name !== '');
}

/** Matches with a court first, by court name as text with numbers in order ("2" before "10"), the rest after. */
export function byCourt<T extends { courtName?: string }>(matches: readonly T[]): T[] {
  const withCourt = matches.filter((match) => match.courtName);
  const without = matches.filter((match) => !match.courtName);
  withCourt.sort((a, b) => a.courtName!.localeCompare(b.courtName!, undefined, { numeric: true }));
  return [...withCourt, ...without];
}

/** The place column: "-" for no place, empty when equal to the row above, else the result. */
export function placeTexts(results: readonly number[]): string[] {
  return results.map((result, index) => {
    if (result <= 0) return '-';
    return index > 0 && results[index - 1] === result ? '' : String(result);
  });
}

/** A knock-out stage's final table: rows with a final result, by result and then by order. */
export function finalTable<R extends { result?: number; order?: number; finalResult?: boolean }>(rows: readonly R[]): R[] {
  return rows
    .filter((row) => row.finalResult)
    .sort((a, b) => (a.result ?? 0) - (b.result ?? 0) || (a.order ?? 0) - (b.order ?? 0));
}

/** A group's name as printed: its own (translated when a key), else "Group <n>". */
export function groupPrintName(translate: Translate, group: { name?: string; order: number }): string {
  if (group.name) return translate(group.name);
  return translate('COMMON-TOURNAMENT-GROUP_NAME', { index: group.order + 1 });
}

/** A stage's name as printed: the discipline's short name in a multi-discipline tournament, then the stage's. */
export function stagePrintName(translate: Translate, stageName: string, disciplineShortName?: string): string {
  return [disciplineShortName, stageName ? translate(stageName) : ''].filter(Boolean).join(' - ');
}
