const UNITS = [
  { letter: 'd', ms: 86_400_000, of: Infinity },
  { letter: 'h', ms: 3_600_000, of: 24 },
  { letter: 'm', ms: 60_000, of: 60 },
  { letter: 's', ms: 1_000, of: 60 },
] as const;

/**
 * A duration with the letters d, h, m and s, zero parts left out and "0s" for nothing; the last part is padded to
 * three characters, so 7,200,000 ms is "02h" and 93,784,000 ms is "1d 2h 3m 04s". Nothing below zero is counted.
 */
export function formatDuration(milliseconds: number): string {
  const total = Number.isFinite(milliseconds) ? Math.max(0, milliseconds) : 0;
  const parts = UNITS.map(({ letter, ms, of }) => ({ letter, value: Math.floor(total / ms) % of }))
    .filter(({ value }) => value > 0)
    .map(({ letter, value }) => `${value}${letter}`);
  if (parts.length === 0) return '0s';
  parts[parts.length - 1] = parts[parts.length - 1].padStart(3, '0');
  return parts.join(' ');
}
