import type { Observable } from 'rxjs';

import type { DisplayMainConfig, DisplayState, QorDisplayConfig } from '../../config/display/qor-display-config';
import type { TournamentDump } from '../../engine/records/tournament-dump';
import type { SentTransaction } from './display-messages';

/** How a display or editor hears from, and speaks to, the side that holds the tournament. */
export interface DisplayDataSource {
  readonly onFullTournamentUpdate: Observable<TournamentDump>;
  readonly onTransactionUpdate: Observable<SentTransaction[]>;
  readonly onTournamentClosed: Observable<string>;
  readonly onStateUpdate: Observable<DisplayState>;
  readonly onMainConfigUpdate: Observable<DisplayMainConfig>;
  readonly onRequestState: Observable<void>;

  init(): void;
  registerDisplay(displayId: string, state: DisplayState | undefined, tournamentId: string | undefined): void;
  registerEditor(editorId: string): void;
  sendCurrentState(displayId: string, state: DisplayState): void;
  unregisterDisplay(displayId: string): void;
  requestTournamentFullTournament(displayId: string, tournamentId: string): void;
  requestTransactionsSince(displayId: string, tournamentId: string, transactionNumber: number): void;
  updateDisplayConfig(config: QorDisplayConfig): void;
}
