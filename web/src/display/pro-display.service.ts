import { inject, Injectable, OnDestroy } from '@angular/core';
import { BehaviorSubject, merge, map, Subject, Subscription } from 'rxjs';

import { AppConfigService } from '../config/app-config.service';
import type { DisplayMainConfig, DisplayState, QorDisplayConfig } from '../config/display/qor-display-config';
import { ResultPageService } from '../app/result-page/result-page.service';
import { UserDBService } from '../data/user-db/user-db.service';
import { LoggerFactory } from '../engine/logging/logger-factory';
import type { TournamentDump } from '../engine/records/tournament-dump';
import { storeUserDisplayConfig } from './protocol/store-display-config';
import { BrowserWindowService } from './protocol/browser-window.service';
import { DisplayChannel } from './protocol/display-channel';
import type { SentTransaction } from './protocol/display-messages';
import type { WidgetControlValues } from './widgets/widget-definition';

/** A display's request for the transactions after `number` of a tournament. */
export interface TransactionsRequest {
  tournamentId: string;
  number: number;
}

/** A display the tournament window has heard from, with what it shows. */
export interface RegisteredDisplay {
  displayId: string;
  state: DisplayState;
}

export const INITIAL_DISPLAY_STATE: DisplayState = { screenId: 'default', themeId: 'dark', displayWidgetControlValues: {} };

/** The address of the user's public result page; empty while the user has none. */
export function resultPageUrl(liveResultsUrl: string, slug: string): string {
  return slug ? `${liveResultsUrl}/${slug}` : '';
}

/**
 * The tournament window's side of the display windows: answers their hellos with their configuration and state,
 * sends them the open tournament as the page shell feeds it, and every change of the displays page.
 */
@Injectable({ providedIn: 'root' })
export class ProDisplayService implements OnDestroy {
  private readonly channel = inject(DisplayChannel);
  private readonly userDb = inject(UserDBService);
  private readonly resultPages = inject(ResultPageService);
  private readonly liveResultsUrl = inject(AppConfigService).getLiveResultsUrl();
  private readonly log = LoggerFactory.get('ProDisplayService');
  private readonly registered = new BehaviorSubject<RegisteredDisplay[]>([]);
  private readonly currentConfig = new BehaviorSubject<QorDisplayConfig>(this.userDb.displayConfig());
  private readonly listening = new Subscription();
  private openTournamentId: string | undefined;

  /** A display's or editor's request for a whole tournament; it may name the tournament it wants. */
  readonly fullTournamentUpdateRequestedSubject = new Subject<string | undefined>();
  readonly transactionsRequestedSubject = new Subject<TransactionsRequest>();
  readonly displays$ = this.registered.asObservable();
  /** The configuration the displays were last sent. */
  readonly displayConfig$ = this.currentConfig.asObservable();
  globalState: DisplayState = INITIAL_DISPLAY_STATE;

  constructor() {
    const channel = this.channel;
    this.listening.add(
      merge(channel.listenToMessage('display_hello'), channel.listenToMessage('display_current_state')).subscribe(
        ({ displayId, state }) => {
          this.register(displayId, state ?? this.globalState);
          this.sendMainConfig(displayId);
        },
      ),
    );
    this.listening.add(
      channel.listenToMessage('display_bye').subscribe(({ displayId }) => this.forget(displayId)),
    );
    this.listening.add(channel.listenToMessage('editor_hello').subscribe(({ editorId }) => this.sendMainConfig(editorId)));
    this.listening.add(
      merge(
        channel.listenToMessage('display_hello').pipe(map(() => undefined)),
        channel.listenToMessage('editor_hello').pipe(map(() => undefined)),
        channel.listenToMessage('display_request_full_tournament').pipe(map(({ tournamentId }) => tournamentId)),
      ).subscribe((tournamentId) => this.fullTournamentUpdateRequestedSubject.next(tournamentId)),
    );
    this.listening.add(
      channel
        .listenToMessage('display_request_transactions_since')
        .subscribe(({ tournamentId, transactionNumber }) =>
          this.transactionsRequestedSubject.next({ tournamentId, number: transactionNumber }),
        ),
    );
    this.listening.add(
      channel
        .listenToMessage('editor_update_display_config')
        .subscribe((config) =>
          void this.storeDisplayConfig(config).catch((error: unknown) =>
            this.log.error('The display configuration of an editor is refused', error),
          ),
        ),
    );
    // The stored configuration as it is at start and after every change, from this window or another device.
    this.listening.add(
      this.userDb.displayConfig$.subscribe((config) => {
        this.currentConfig.next(config);
        this.sendMainConfig();
      }),
    );
    this.listening.add(inject(BrowserWindowService).windowClosing$.subscribe(() => this.closeTournament()));
  }

  /** The registered displays as they are now. */
  get displays(): readonly RegisteredDisplay[] {
    return this.registered.value;
  }

  /** The user's result page as the displays link to it; empty without one. */
  resultPageUrl(): string {
    return resultPageUrl(this.liveResultsUrl, this.resultPages.slug);
  }

  initTournament(dump: TournamentDump): void {
    this.openTournamentId = dump.tournamentId;
    this.channel.emitMessage('master_hello', { tournamentId: dump.tournamentId, tournament: dump });
  }

  sendTournamentUpdate(transactions: readonly SentTransaction[]): void {
    if (this.openTournamentId === undefined) return;
    this.channel.emitMessage('master_new_tournament_transactions', {
      tournamentId: this.openTournamentId,
      transactions: [...transactions],
    });
  }

  sendFullTournamentUpdate(dump: TournamentDump): void {
    this.channel.emitMessage('master_full_tournament', { tournamentId: dump.tournamentId, tournament: dump });
  }

  closeTournament(): void {
    if (this.openTournamentId === undefined) return;
    this.channel.emitMessage('master_bye', { tournamentId: this.openTournamentId });
    this.openTournamentId = undefined;
  }

  /** To one registered display, or (without an id) to every display, which all take the new state. */
  sendOptionsUpdate(
    displayId: string | undefined,
    screenId: string,
    themeId: string,
    displayWidgetControlValues: WidgetControlValues,
  ): void {
    const state: DisplayState = { screenId, themeId, displayWidgetControlValues };
    if (displayId === undefined) {
      this.globalState = state;
      this.registered.next(this.displays.map((display) => ({ ...display, state })));
    } else {
      this.registered.next(
        this.displays.map((display) => (display.displayId === displayId ? { ...display, state } : display)),
      );
    }
    this.channel.emitMessage('master_options_change', displayId === undefined ? { state } : { displayId, state });
  }

  /** To one display or editor with its registered state (the global one otherwise), or to every display. */
  sendMainConfig(targetId?: string): void {
    const state = this.displays.find((display) => display.displayId === targetId)?.state ?? this.globalState;
    const config: DisplayMainConfig = {
      displayConfig: this.currentConfig.value,
      generalConfig: { resultPageUrl: this.resultPageUrl() },
      state,
    };
    this.channel.emitMessage('master_set_main_config', targetId === undefined ? config : { ...config, displayId: targetId });
  }

  /**
   * Checks and stores the configuration as the user's; the stored document then reaches every display once,
   * as every change of the stored configuration does.
   */
  storeDisplayConfig(config: unknown): Promise<void> {
    return storeUserDisplayConfig(this.userDb, config);
  }

  ngOnDestroy(): void {
    this.listening.unsubscribe();
  }

  private register(displayId: string, state: DisplayState): void {
    const others = this.displays.filter((display) => display.displayId !== displayId);
    this.registered.next([...others, { displayId, state }]);
  }

  private forget(displayId: string): void {
    this.registered.next(this.displays.filter((display) => display.displayId !== displayId));
  }
}
