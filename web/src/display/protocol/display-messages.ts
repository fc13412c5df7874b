import type { DisplayMainConfig, DisplayState, QorDisplayConfig } from '../../config/display/qor-display-config';
import type { StoredTransaction } from '../../data/tournament-store/stored-transaction';
import type { TournamentDump } from '../../engine/records/tournament-dump';
import type { Transaction } from '../../engine/records/transaction';

/** A transaction as the tournament window sends it: just cut, or read back from the store. */
export type SentTransaction = Transaction | StoredTransaction;

/** Every message on the channel, by name, with its payload. */
export interface DisplayMessages {
  master_hello: { tournamentId: string; tournament: TournamentDump };
  master_full_tournament: { tournamentId: string; tournament: TournamentDump };
  master_new_tournament_transactions: { tournamentId: string; transactions: SentTransaction[] };
  master_bye: { tournamentId: string };
  master_options_change: { displayId?: string; state: DisplayState };
  master_set_main_config: DisplayMainConfig & { displayId?: string };
  display_hello: { displayId: string; state?: DisplayState };
  display_current_state: { displayId: string; state: DisplayState };
  display_bye: { displayId: string };
  display_request_full_tournament: { displayId: string; tournamentId: string };
  display_request_transactions_since: { displayId: string; tournamentId: string; transactionNumber: number };
  editor_hello: { editorId: string };
  editor_update_display_config: QorDisplayConfig;
}

export type DisplayMessageName = keyof DisplayMessages;

/** What is posted: the name picks the receivers, `data` is the payload. */
export interface DisplayChannelMessage<N extends DisplayMessageName = DisplayMessageName> {
  name: N;
  data: DisplayMessages[N];
}
