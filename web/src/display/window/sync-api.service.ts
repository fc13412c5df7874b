import { inject, Injectable, OnDestroy, signal } from '@angular/core';
import { BehaviorSubject, Subscription } from 'rxjs';

import type { DisplayGeneralConfig, DisplayMainConfig, DisplayState } from '../../config/display/qor-display-config';
import { LoggerFactory } from '../../engine/logging/logger-factory';
import { BrowserWindowService } from '../protocol/browser-window.service';
import { checkDisplayConfig } from '../protocol/check-display-config';
import type { DisplayDataSource } from '../protocol/display-data-source';
import type { SentTransaction } from '../protocol/display-messages';
import { claimDisplayId, DISPLAY_ID_KEY } from './display-id';
import { DisplayTournamentService } from './display-tournament.service';
import { MediaLibraryService } from './media-library.service';
import { ScreenConfigService } from './screen-config.service';
import { ThemeConfigService } from './theme-config.service';

export const OPTIONS_KEY = 'pro-display-options';

/** The display window's line to the tournament: its id, what it shows, and the transport it hears through. */
@Injectable()
export class SyncApiService implements OnDestroy {
  private readonly log = LoggerFactory.get('SyncApiService');
  private readonly tournament = inject(DisplayTournamentService);
  private readonly screens = inject(ScreenConfigService);
  private readonly themes = inject(ThemeConfigService);
  private readonly media = inject(MediaLibraryService);
  private readonly windowClosing$ = inject(BrowserWindowService).windowClosing$;
  private readonly stateValue = new BehaviorSubject<DisplayState | undefined>(undefined);
  private readonly generalValue = new BehaviorSubject<DisplayGeneralConfig>({ resultPageUrl: '' });
  private subscriptions = new Subscription();
  private transport: DisplayDataSource | undefined;
  // A request for the missing part of the tournament is out; no second one goes until something arrives.
  private requestOpen = false;

  private readonly id = signal(sessionStorage.getItem(DISPLAY_ID_KEY) ?? '');
  readonly state$ = this.stateValue.asObservable();
  readonly generalConfig$ = this.generalValue.asObservable();

  constructor() {
    const stored = readStoredState();
    if (stored) this.onStateUpdate(stored);
  }

  /** The id of the window so far; `init` may replace it by one no other window holds. */
  get displayId(): string {
    return this.id();
  }

  get state(): DisplayState | undefined {
    return this.stateValue.value;
  }

  async init(transport: DisplayDataSource, tournamentId: string | undefined): Promise<void> {
    this.follow(transport);
    this.subscriptions.add(transport.onStateUpdate.subscribe((state) => this.onStateUpdate(state)));
    this.subscriptions.add(
      transport.onRequestState.subscribe(() => {
        const state = this.state;
        if (state) transport.sendCurrentState(this.displayId, state);
      }),
    );
    this.subscriptions.add(this.windowClosing$.subscribe(() => transport.unregisterDisplay(this.displayId)));
    this.id.set(await claimDisplayId(sessionStorage, navigator.locks));
    if (this.transport !== transport) return;
    transport.init();
    transport.registerDisplay(this.displayId, this.state, tournamentId);
  }

  /** The live editor's line: no state of its own. */
  async passiveInit(transport: DisplayDataSource): Promise<void> {
    this.follow(transport);
    this.id.set(await claimDisplayId(sessionStorage, navigator.locks));
    if (this.transport !== transport) return;
    transport.init();
    transport.registerEditor(this.displayId);
  }

  onMainConfigUpdate(config: DisplayMainConfig): void {
    try {
      checkDisplayConfig(config.displayConfig);
    } catch (error: unknown) {
      this.log.error('The display configuration is refused; the screen stays', error);
      return;
    }
    this.media.init(config.displayConfig._attachments);
    this.screens.loadExternalScreens(config.displayConfig.screens);
    this.themes.loadExternalThemes(config.displayConfig.themes);
    this.generalValue.next({ ...config.generalConfig });
    this.onStateUpdate(config.state);
  }

  onStateUpdate(state: DisplayState): void {
    this.screens.selectScreen(state.screenId);
    this.themes.applyTheme(state.themeId);
    this.stateValue.next(state);
    sessionStorage.setItem(OPTIONS_KEY, JSON.stringify(state));
  }

  updateDisplayConfig(config: DisplayMainConfig['displayConfig']): void {
    this.transport?.updateDisplayConfig(config);
  }

  destroy(): void {
    this.transport?.unregisterDisplay(this.displayId);
    this.transport = undefined;
    this.subscriptions.unsubscribe();
    this.subscriptions = new Subscription();
  }

  ngOnDestroy(): void {
    this.destroy();
  }

  private follow(transport: DisplayDataSource): void {
    this.subscriptions.unsubscribe();
    this.subscriptions = new Subscription();
    this.transport = transport;
    this.requestOpen = false;
    const add = (subscription: Subscription) => this.subscriptions.add(subscription);
    add(
      transport.onFullTournamentUpdate.subscribe((dump) => {
        this.requestOpen = false;
        try {
          this.tournament.loadDump(dump);
        } catch (error: unknown) {
          this.log.error('The tournament could not be loaded', error);
        }
      }),
    );
    add(transport.onTransactionUpdate.subscribe((transactions) => void this.replay(transport, transactions)));
    add(transport.onTournamentClosed.subscribe(() => this.tournament.destroy()));
    add(transport.onMainConfigUpdate.subscribe((config) => this.onMainConfigUpdate(config)));
  }

  /** Replays the list; a gap asks for what is missing, any other failure for the whole tournament. */
  private async replay(transport: DisplayDataSource, transactions: readonly SentTransaction[]): Promise<void> {
    try {
      const outcome = await this.tournament.handleNewTransactions(transactions);
      if (outcome.kind === 'replayed') this.requestOpen = false;
      if (this.requestOpen || this.transport !== transport) return;
      const tournamentId = this.tournament.currentTournamentId;
      if (outcome.kind === 'gap') {
        this.requestOpen = true;
        transport.requestTransactionsSince(this.displayId, tournamentId, outcome.after);
      } else if (outcome.kind === 'failed') {
        this.log.warn('The transactions could not be replayed; the whole tournament is asked for', outcome.error);
        this.requestOpen = true;
        transport.requestTournamentFullTournament(this.displayId, tournamentId);
      }
    } catch (error: unknown) {
      this.log.error('The transactions could not be handled', error);
    }
  }
}

function readStoredState(): DisplayState | undefined {
  try {
    const value = JSON.parse(sessionStorage.getItem(OPTIONS_KEY) ?? 'null') as DisplayState | null;
    return value && typeof value.screenId === 'string' ? value : undefined;
  } catch {
    return undefined;
  }
}
