import { combineLatest, Observable, of, switchMap } from 'rxjs';

import type { GroupId, Match } from '../../engine';
import { TournamentProvider } from '../tournament/tournament-provider';

/** A group's rounds in order, each with its matches, as a tree takes them; again whenever one of them changes. */
export function groupRounds(provider: TournamentProvider, groupId: GroupId): Observable<Match[][]> {
  const streams = provider.streams;
  return streams
    .roundIdsByGroup(groupId)
    .pipe(switchMap((ids) => (ids.length === 0 ? of([]) : combineLatest(ids.map((id) => streams.matchesByRound(id))))));
}
