/** A date, milliseconds since 1970, or a date text. */
export type DateValue = Date | number | string;

/** The date of a value, or nothing for no value, the empty text or a text that is no date. */
export function readDate(value: DateValue | null | undefined): Date | undefined {
  if (value === null || value === undefined || value === '') return undefined;
  const date = value instanceof Date ? value : new Date(value);
  return Number.isNaN(date.getTime()) ? undefined : date;
}
