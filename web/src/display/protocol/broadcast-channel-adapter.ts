import { inject, Injectable } from '@angular/core';
import { filter, Subject, Subscription } from 'rxjs';

import type { DisplayMainConfig, DisplayState, QorDisplayConfig } from '../../config/display/qor-display-config';
import type { TournamentDump } from '../../engine/records/tournament-dump';
import { DisplayChannel } from './display-channel';
import type { DisplayDataSource } from './display-data-source';
import type { SentTransaction } from './display-messages';

/** A display's or editor's side of the channel to the tournament window. */
@Injectable()
export class BroadcastChannelAdapter implements DisplayDataSource {
  private readonly channel = inject(DisplayChannel);
  private listening: Subscription | undefined;

  readonly onFullTournamentUpdate = new Subject<TournamentDump>();
  readonly onTransactionUpdate = new Subject<SentTransaction[]>();
  readonly onTournamentClosed = new Subject<string>();
  readonly onStateUpdate = new Subject<DisplayState>();
  readonly onMainConfigUpdate = new Subject<DisplayMainConfig>();
  readonly onRequestState = new Subject<void>();

  init(): void {
    this.listening?.unsubscribe();
    const listening = new Subscription();
    listening.add(
      this.channel
        .listenToMessage('master_full_tournament')
        .subscribe(({ tournament }) => this.onFullTournamentUpdate.next(tournament)),
    );
    listening.add(
      this.channel.listenToMessage('master_hello').subscribe(({ tournament }) => {
        this.onFullTournamentUpdate.next(tournament);
        this.onRequestState.next();
      }),
    );
    listening.add(
      this.channel.listenToMessage('master_bye').subscribe(({ tournamentId }) => this.onTournamentClosed.next(tournamentId)),
    );
    listening.add(
      this.channel
        .listenToMessage('master_new_tournament_transactions')
        .subscribe(({ transactions }) => this.onTransactionUpdate.next(transactions)),
    );
    this.listening = listening;
  }

  registerDisplay(displayId: string, state: DisplayState | undefined, _tournamentId: string | undefined): void {
    const listening = this.requireInit('registerDisplay');
    const addressed = <T extends { displayId?: string }>(message: T) => !message.displayId || message.displayId === displayId;
    listening.add(
      this.channel
        .listenToMessage('master_options_change')
        .pipe(filter(addressed))
        .subscribe(({ state: changed }) => {
          if (changed) this.onStateUpdate.next(changed);
        }),
    );
    listening.add(
      this.channel
        .listenToMessage('master_set_main_config')
        .pipe(filter(addressed))
        .subscribe((config) => this.onMainConfigUpdate.next(config)),
    );
    this.channel.emitMessage('display_hello', { displayId, state });
  }

  registerEditor(editorId: string): void {
    this.requireInit('registerEditor').add(
      this.channel
        .listenToMessage('master_set_main_config')
        .pipe(filter((message) => message.displayId === editorId))
        .subscribe((config) => this.onMainConfigUpdate.next(config)),
    );
    this.channel.emitMessage('editor_hello', { editorId });
  }

  sendCurrentState(displayId: string, state: DisplayState): void {
    this.channel.emitMessage('display_current_state', { displayId, state });
  }

  unregisterDisplay(displayId: string): void {
    this.listening?.unsubscribe();
    this.listening = undefined;
    this.channel.emitMessage('display_bye', { displayId });
  }

  requestTournamentFullTournament(displayId: string, tournamentId: string): void {
    this.channel.emitMessage('display_request_full_tournament', { displayId, tournamentId });
  }

  requestTransactionsSince(displayId: string, tournamentId: string, transactionNumber: number): void {
    this.channel.emitMessage('display_request_transactions_since', { displayId, tournamentId, transactionNumber });
  }

  updateDisplayConfig(config: QorDisplayConfig): void {
    this.channel.emitMessage('editor_update_display_config', config);
  }

  private requireInit(operation: string): Subscription {
    if (!this.listening) throw new Error(`Called \`${operation}()\` without calling \`init()\` first`);
    return this.listening;
  }
}
