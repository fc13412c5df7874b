import type { Match } from '../../../engine';

/** The finished matches, the one that ended last first, at most `limit` of them. */
export function newestFirst(matches: readonly Match[], limit: number): Match[] {
  const ended = (match: Match) => Date.parse(match.endTime ?? '') || 0;
  return [...matches].sort((a, b) => ended(b) - ended(a)).slice(0, limit);
}
