import { Observable } from 'rxjs';

import type { TournamentId, TournamentReader, TournamentStreams } from '../../engine';

/**
 * The open tournament as every presentation component reads it: the main window's live tournament or a display
 * window's replica. The window binds this token to the one service that holds its tournament; it has no behaviour
 * of its own.
 */
export abstract class TournamentProvider {
  /** Synchronous questions about the open tournament. */
  abstract readonly reader: TournamentReader;
  /** The same questions as answers that follow the store. */
  abstract readonly streams: TournamentStreams;
  /** The open tournament's id; the empty text while none is open. */
  abstract readonly currentTournamentId$: Observable<TournamentId>;
  /** The id of every tournament that is closed, as it closes. */
  abstract readonly tournamentDestroyed$: Observable<TournamentId>;
}
