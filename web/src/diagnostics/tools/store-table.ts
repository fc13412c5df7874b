import type { JsonRecord } from '../../engine/records/json';

export type SortDirection = 'asc' | 'desc';

export const COLUMN_CHOICE_KEY = 'debug-db-columns';
const PREVIEW_LENGTH = 80;

/** Where the column choice of one collection is kept. */
export function columnChoiceKey(collection: string): string {
  return `${COLUMN_CHOICE_KEY}:${collection}`;
}

/** Every member name of the records: the identifying ones first, the rest alphabetical. */
export function tableColumns(records: readonly JsonRecord[], recordNumberField: string): string[] {
  const names = new Set(records.flatMap((record) => Object.keys(record)));
  const leading = ['_id', recordNumberField, 'id', 'name'].filter((name) => names.has(name));
  const rest = [...names].filter((name) => !leading.includes(name)).sort();
  return [...leading, ...rest];
}

export function isMissing(value: unknown): boolean {
  return value === undefined || value === null;
}

/** A cell's text: plain values as they are, anything else as JSON cut short. */
export function cellText(value: unknown): string {
  if (value === undefined) return '—';
  if (value === null) return 'null';
  if (typeof value === 'string' || typeof value === 'number' || typeof value === 'boolean') return String(value);
  const json = JSON.stringify(value);
  return json.length > PREVIEW_LENGTH ? `${json.slice(0, PREVIEW_LENGTH - 1)}…` : json;
}

/** The whole value, as the cell's tooltip shows it. */
export function cellPreview(value: unknown): string {
  if (value === undefined) return '—';
  return typeof value === 'string' ? value : JSON.stringify(value);
}

/** Whether the text occurs in one of the visible cells, case ignored. */
export function matchesSearch(record: JsonRecord, columns: readonly string[], search: string): boolean {
  const text = search.trim().toLowerCase();
  if (text === '') return true;
  return columns.some((column) => cellPreview(record[column]).toLowerCase().includes(text));
}

const collator = new Intl.Collator(undefined, { numeric: true });

/** Missing values last in either direction; numbers and flags by value, the rest as text with numbers in it. */
export function sortedRows(rows: readonly JsonRecord[], column: string, direction: SortDirection): JsonRecord[] {
  const sign = direction === 'asc' ? 1 : -1;
  return [...rows].sort((first, second) => {
    const a = first[column];
    const b = second[column];
    if (isMissing(a) || isMissing(b)) return Number(isMissing(a)) - Number(isMissing(b));
    if ((typeof a === 'number' || typeof a === 'boolean') && typeof a === typeof b) {
      return sign * (Number(a) - Number(b));
    }
    return sign * collator.compare(cellPreview(a), cellPreview(b));
  });
}

/** The next sort of a header click: ascending, descending, none. */
export function nextSort(
  current: { column: string; direction: SortDirection } | undefined,
  column: string,
): { column: string; direction: SortDirection } | undefined {
  if (current?.column !== column) return { column, direction: 'asc' };
  return current.direction === 'asc' ? { column, direction: 'desc' } : undefined;
}
