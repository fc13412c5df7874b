import type { StandingsColumnInfo, StandingsConfig, StandingsRow } from '../../engine';

/** The statistics columns a table shows: the visible ones, reversed for "rtl", at most `max` from the end. */
export function shownColumns(
  selected: readonly StandingsColumnInfo[],
  direction: StandingsConfig['direction'],
  max: number,
): StandingsColumnInfo[] {
  const visible = selected.filter((column) => column.visible);
  if (direction === 'rtl') visible.reverse();
  return visible.length > max ? visible.slice(visible.length - max) : visible;
}

/** The rows a table shows: without paused entries when `hidePaused`, without deactivated ones when `hideRemoved`. */
export function shownRows<R extends StandingsRow>(rows: readonly R[], config: StandingsConfig): R[] {
  return rows.filter((row) => !(config.hidePaused && row.paused) && !(config.hideRemoved && row.deactivated));
}

/** The rows cut into `count` consecutive blocks of ceil(rows / count) rows; the last ones may be short or empty. */
export function standingsBlocks<T>(rows: readonly T[], count: number): T[][] {
  const blocks = Math.max(1, Math.floor(count));
  const size = Math.ceil(rows.length / blocks);
  return Array.from({ length: blocks }, (_, index) => rows.slice(index * size, (index + 1) * size));
}

/** What a statistics cell holds: a text, or the lives of a last-one-standing entry. */
export type StandingsCell = { readonly text: string } | { readonly lives: number };

/** Number formats of one locale. */
export interface StandingsNumberFormats {
  readonly whole: Intl.NumberFormat;
  readonly twoDecimals: Intl.NumberFormat;
}

export function standingsNumberFormats(locale: string): StandingsNumberFormats {
  const make = (options: Intl.NumberFormatOptions) => {
    try {
      return new Intl.NumberFormat(locale, options);
    } catch {
      return new Intl.NumberFormat('en-US', options);
    }
  };
  return {
    whole: make({ maximumFractionDigits: 0 }),
    twoDecimals: make({ minimumFractionDigits: 2, maximumFractionDigits: 2 }),
  };
}

const KNOWN_RENDERERS = new Set(['int', 'float', 'corrected', 'place', 'lms-lives', 'name']);

/** Whether the table knows how to show a renderer's cells. */
export function isKnownRenderer(renderer: string): boolean {
  return KNOWN_RENDERERS.has(renderer);
}

/** One cell of a row by its column's renderer; a renderer without a form of its own, or no number, is empty. */
export function standingsCell(
  row: StandingsRow,
  column: StandingsColumnInfo,
  formats: StandingsNumberFormats,
): StandingsCell {
  const value = row[column._id];
  const number = typeof value === 'number' && Number.isFinite(value) ? value : undefined;
  const text = (format: Intl.NumberFormat) => ({ text: number === undefined ? '' : format.format(number) });
  switch (column.renderer) {
    case 'int':
      return text(formats.whole);
    case 'float':
    case 'corrected':
      return text(formats.twoDecimals);
    case 'place':
      return row.finalResult === true ? text(formats.whole) : { text: '' };
    case 'lms-lives':
      return { lives: number ?? 0 };
    default:
      return { text: '' };
  }
}

/** The place a row shows: its result when above 0, else "-". */
export function placeText(row: StandingsRow): string {
  return row.result !== undefined && row.result > 0 ? String(row.result) : '-';
}
