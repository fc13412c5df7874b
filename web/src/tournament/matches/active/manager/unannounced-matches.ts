import type { ActiveMatch, Court } from '../../../../engine/records/venue';

export interface UnannouncedMatch {
  readonly activeMatch: ActiveMatch;
  readonly court: Court | undefined;
}

/** The waiting matches beside their courts, by court number; a match whose court is unknown comes last. */
export function unannouncedByCourt(activeMatches: readonly ActiveMatch[], courts: readonly Court[]): UnannouncedMatch[] {
  const number = (court: Court | undefined) => court?.number ?? Number.POSITIVE_INFINITY;
  return activeMatches
    .map((activeMatch) => ({ activeMatch, court: courts.find((court) => court._id === activeMatch.courtId) }))
    .sort((first, second) => number(first.court) - number(second.court));
}
