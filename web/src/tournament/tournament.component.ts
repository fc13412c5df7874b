import { ChangeDetectionStrategy, Component, computed, DestroyRef, inject, signal } from '@angular/core';
import { takeUntilDestroyed } from '@angular/core/rxjs-interop';
import { Title } from '@angular/platform-browser';
import { NavigationEnd, Router, RouterOutlet } from '@angular/router';
import { filter, Subscription } from 'rxjs';

import { isDeveloperToolsKey, QOR_DEVELOPER_TOOLS } from '../app/developer-tools';
import { SidebarHighlightItemComponent } from '../app/shell/sidebar-highlight-item.component';
import { SidebarHighlightSeparatorComponent } from '../app/shell/sidebar-highlight-separator.component';
import { SidebarComponent } from '../app/shell/sidebar.component';
import { AppConfigService } from '../config/app-config.service';
import { RouterStateService } from '../data/router-state/router-state.service';
import { TournamentService } from '../data/tournament/tournament.service';
import { ProDisplayService } from '../display/pro-display.service';
import { LoggerFactory } from '../engine/logging/logger-factory';
import type { TournamentState } from '../engine/records/states';
import { AuthenticationService } from '../identity/authentication.service';
import { BrowserFullscreenService } from './browser-fullscreen.service';
import { currentView } from './current-view';
import { feedDisplays } from './display-feed';
import { type TournamentDestination, tournamentRouteName, tournamentSidebarItems } from './tournament-sidebar-items';
import { ViewStateStore } from './view-state.store';

// The sidebar's destinations whose pages exist; the others stay disabled until theirs land.
const BUILT_DESTINATIONS: ReadonlySet<TournamentDestination> = new Set([
  'settings',
  'entries',
  'tournament',
  'courts',
  'active',
  'displays',
]);

/**
 * The root of every page of one tournament: opens it, keeps it saved, shows its sidebar and name, and feeds the
 * display windows; leaving closes it.
 */
@Component({
  selector: 'app-tournament',
  imports: [RouterOutlet, SidebarComponent, SidebarHighlightItemComponent, SidebarHighlightSeparatorComponent],
  template: `
    <app-sidebar (logoClicked)="leave()">
      <ng-container ngProjectAs=".highlight-item">
        @for (item of sidebarItems(); track $index) {
          @if (item.kind === 'separator') {
            <app-sidebar-highlight-separator />
          } @else {
            <app-sidebar-highlight-item
              [attr.data-icon]="item.icon"
              [icon]="item.icon"
              [active]="item.active"
              [disabled]="!built(item.destination)"
              (click)="go(item.destination)"
            />
          }
        }
      </ng-container>
      @if (loaded()) {
        <router-outlet />
      }
    </app-sidebar>
  `,
  styles: ':host { display: contents; }',
  changeDetection: ChangeDetectionStrategy.OnPush,
  host: { '(document:keydown)': 'keyPressed($event)' },
})
export class TournamentComponent {
  private readonly tournaments = inject(TournamentService);
  private readonly router = inject(Router);
  private readonly routerState = inject(RouterStateService);
  private readonly authentication = inject(AuthenticationService);
  private readonly displays = inject(ProDisplayService);
  private readonly fullscreen = inject(BrowserFullscreenService);
  private readonly viewState = inject(ViewStateStore);
  private readonly title = inject(Title);
  private readonly appName = inject(AppConfigService).getAppName();
  private readonly developerTools = inject(QOR_DEVELOPER_TOOLS, { optional: true });
  private readonly log = LoggerFactory.get('TournamentComponent');
  // Everything that follows the open tournament; renewed at each initialisation, ended with the shell.
  private following = new Subscription();
  private reloads: Subscription | undefined;
  private startedFor: string | undefined;
  private loading: string | undefined;
  private left = false;

  protected readonly loaded = signal(false);
  protected readonly state = signal<TournamentState>('planned');
  protected readonly routeName = signal('');
  protected readonly shareOnResultPage = signal(false);
  protected readonly sidebarItems = computed(() =>
    tournamentSidebarItems(this.state(), this.shareOnResultPage(), this.routeName()),
  );

  constructor() {
    this.routerState.state$.pipe(takeUntilDestroyed()).subscribe(({ url, params }) => {
      this.routeName.set(tournamentRouteName(url));
      const { tournamentId, disciplineId } = params as { tournamentId?: string; disciplineId?: string };
      if (tournamentId && disciplineId) this.viewState.saveLastSelectedDiscipline(tournamentId, disciplineId);
    });
    this.router.events
      .pipe(
        filter((event) => event instanceof NavigationEnd),
        takeUntilDestroyed(),
      )
      .subscribe(() => void this.start());
    inject(DestroyRef).onDestroy(() => this.end());
  }

  protected keyPressed(event: KeyboardEvent): void {
    if (!isDeveloperToolsKey(event) || !this.loaded()) return;
    event.preventDefault();
    this.developerTools?.openForTournament();
  }

  protected built(destination: TournamentDestination): boolean {
    return BUILT_DESTINATIONS.has(destination);
  }

  protected async go(destination: TournamentDestination): Promise<void> {
    const navigate = this.tournaments.navigate;
    switch (destination) {
      case 'active':
        await navigate.toActiveMatches();
        return;
      case 'tournament':
        await this.toCurrentView(false);
        return;
      case 'entries':
        await navigate.toEntries();
        return;
      case 'courts':
        await navigate.toCourts();
        return;
      case 'messages':
        await navigate.toMessages();
        return;
      case 'displays':
        await navigate.toScreens();
        return;
      case 'settings':
        await navigate.toSettings();
        return;
    }
  }

  protected async leave(): Promise<void> {
    await this.fullscreen.exitIfActive();
    await this.router.navigateByUrl('/');
  }

  /** After every completed navigation: (re)starts when the route names another tournament than the open one. */
  private async start(): Promise<void> {
    const tournamentId = this.routerState.state.params['tournamentId'] as string | undefined;
    if (this.left || this.loading === tournamentId) return;
    if (this.startedFor !== undefined && tournamentId === this.tournaments.tournamentId) return;
    this.startedFor = tournamentId ?? '';
    if (!tournamentId) {
      await this.router.navigateByUrl('/');
      return;
    }
    this.loading = tournamentId;
    try {
      await this.authentication.initialize();
      if (!this.wanted(tournamentId)) return;
      this.reloads?.unsubscribe();
      this.reloads = this.tournaments.tournamentLoaded$
        .pipe(filter((id) => id === tournamentId))
        .subscribe(() => void this.initialise(tournamentId));
      if (this.tournaments.tournamentId === tournamentId) {
        await this.initialise(tournamentId);
        return;
      }
      this.loaded.set(false);
      await this.tournaments.loadTournament(tournamentId).catch(async (error: unknown) => {
        if (!this.wanted(tournamentId)) return;
        this.log.error(`Unable to load tournament ${tournamentId}`, error);
        await this.router.navigateByUrl('/');
      });
    } catch (error: unknown) {
      this.log.error('Error starting tournament', error);
    } finally {
      if (this.loading === tournamentId) this.loading = undefined;
    }
  }

  private wanted(tournamentId: string): boolean {
    return !this.left && this.startedFor === tournamentId;
  }

  private async initialise(tournamentId: string): Promise<void> {
    if (!this.wanted(tournamentId)) {
      // Left while it loaded: nothing stays open.
      if (this.left) this.tournaments.destroy();
      return;
    }
    this.tournaments.enableAutosave();
    this.loaded.set(true);
    this.following.unsubscribe();
    this.following = new Subscription();
    if (this.routerState.state.url.at(-1) === tournamentId) await this.toCurrentView(true);
    this.following.add(
      feedDisplays(
        {
          tournamentId,
          getDump: () => this.tournaments.getDumpLocked(),
          transactions: () => this.tournaments.streams.transactionStream(),
          getTransactionsSince: (number) => this.tournaments.getTransactionsSince(number),
        },
        this.displays,
        this.log,
      ),
    );
    this.following.add(
      this.tournaments.streams.tournament(tournamentId).subscribe((tournament) => {
        if (!tournament) return;
        this.state.set(tournament.state);
        this.shareOnResultPage.set(tournament.options.shareOnResultPage === true);
        this.title.setTitle(tournament.name || this.appName);
      }),
    );
  }

  private toCurrentView(initial: boolean): Promise<void> {
    const tournamentId = this.tournaments.tournamentId;
    const { disciplineId, stageId } = currentView(this.tournaments.reader, tournamentId, (running) =>
      this.viewState.getLastSelectedDiscipline(tournamentId, running),
    );
    return this.tournaments.navigate.toTournament(disciplineId, stageId, { initial });
  }

  private end(): void {
    this.left = true;
    this.following.unsubscribe();
    this.reloads?.unsubscribe();
    void this.fullscreen.exitIfActive();
    this.tournaments.disableAutosave();
    this.tournaments.destroy();
    this.displays.closeTournament();
    this.title.setTitle(this.appName);
  }
}
