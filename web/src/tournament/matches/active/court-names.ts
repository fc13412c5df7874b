import { map, type Observable } from 'rxjs';

import type { TournamentStreams } from '../../../engine';
import type { MatchId } from '../../../engine/records/ids';

/** The names of the courts a match is on, joined by ",". */
export function courtNamesOfMatch(streams: TournamentStreams, matchId: MatchId): Observable<string> {
  return streams.courtsByMatch(matchId).pipe(map((courts) => courts.map((court) => court.name).join(',')));
}
