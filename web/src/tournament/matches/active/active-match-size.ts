import { map, type Observable } from 'rxjs';

import type { TournamentStreams } from '../../../engine';
import type { TournamentOptions } from '../../../engine/records/competition';
import type { TournamentId } from '../../../engine/records/ids';

export type ActiveMatchSize = 'normal' | 'small' | 'tiny';

const SIZES: readonly string[] = ['normal', 'small', 'tiny'];

/** The size of the active-match rows; a stored value outside the sizes means the default. */
export function activeMatchSize(options: TournamentOptions | undefined): ActiveMatchSize {
  const size = options?.activeMatchSize;
  return size !== undefined && SIZES.includes(size) ? (size as ActiveMatchSize) : 'normal';
}

/** The size of the active-match rows as the tournament's options change. */
export function activeMatchSizeOf(streams: TournamentStreams, tournamentId: TournamentId): Observable<ActiveMatchSize> {
  return streams.tournament(tournamentId).pipe(map((tournament) => activeMatchSize(tournament?.options)));
}
