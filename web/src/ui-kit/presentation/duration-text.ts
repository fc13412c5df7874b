/** How `qor-duration` writes a duration: unit letters ("1m 5s") or a clock ("01:05"). */
export type DurationFormat = 'letter' | 'clock';

/** One part of a letter duration: its value, its unit letter and the key of the unit's full name. */
export interface DurationPart {
  readonly value: number;
  readonly letter: string;
  readonly titleKey: string;
}

const UNITS = [
  { letter: 'd', seconds: 86_400, of: Infinity, titleKey: 'COMMON-DURATION_UNIT-DAYS' },
  { letter: 'h', seconds: 3_600, of: 24, titleKey: 'COMMON-DURATION_UNIT-HOURS' },
  { letter: 'm', seconds: 60, of: 60, titleKey: 'COMMON-DURATION_UNIT-MINUTES' },
  { letter: 's', seconds: 1, of: 60, titleKey: 'COMMON-DURATION_UNIT-SECONDS' },
] as const;

/** Elapsed milliseconds as whole seconds rounded up to a multiple of 5; a time in the future counts as none. */
export function elapsedSeconds(elapsedMs: number): number {
  return Math.ceil(Math.max(0, elapsedMs) / 1000 / 5) * 5;
}

/** Days, hours, minutes and seconds from the first part that is not zero (the seconds when all are). */
function leadingParts(seconds: number): DurationPart[] {
  const parts = UNITS.map(({ letter, seconds: unit, of, titleKey }) => ({
    value: Math.floor(seconds / unit) % of,
    letter,
    titleKey,
  }));
  const first = parts.findIndex((part) => part.value > 0);
  return parts.slice(first < 0 ? parts.length - 1 : first);
}

/** The first two parts from the first one that is not zero: 62 s is 1m 2s, 3,700 s is 1h 1m, nothing is 0s. */
export function letterDurationParts(seconds: number): DurationPart[] {
  return leadingParts(seconds).slice(0, 2);
}

/** The parts from the first one that is not zero, at least two unless all are zero, two digits each: 01:05. */
export function clockDuration(seconds: number): string {
  const values = leadingParts(seconds).map((part) => part.value);
  if (values.length === 1 && values[0] > 0) values.unshift(0);
  return values.map((value) => String(value).padStart(2, '0')).join(':');
}
