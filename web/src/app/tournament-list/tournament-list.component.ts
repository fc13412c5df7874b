import { Dialog } from '@angular/cdk/dialog';
import { CdkConnectedOverlay, CdkOverlayOrigin } from '@angular/cdk/overlay';
import { ChangeDetectionStrategy, Component, effect, inject, signal, untracked } from '@angular/core';
import { takeUntilDestroyed, toSignal } from '@angular/core/rxjs-interop';
import { FormControl, ReactiveFormsModule } from '@angular/forms';
import { Router } from '@angular/router';
import { TranslatePipe } from '@ngx-translate/core';
import { debounceTime, from, map, merge, shareReplay, startWith, switchMap } from 'rxjs';

import { AppConfigService } from '../../config/app-config.service';
import { SyncState } from '../../data/sync/sync-state';
import { TournamentDbService } from '../../data/tournament-store/tournament-db.service';
import { UserSettingsService } from '../../data/user-db/user-settings.service';
import { LoggerFactory } from '../../engine/logging/logger-factory';
import { AuthenticationService } from '../../identity/authentication.service';
import { ButtonComponent } from '../../ui-kit/buttons/button.component';
import { IconButtonComponent } from '../../ui-kit/buttons/icon-button.component';
import { IconComponent } from '../../ui-kit/buttons/icon.component';
import { DateFormatService } from '../../ui-kit/dates/date-format.service';
import { TextFieldComponent } from '../../ui-kit/forms/text-field.component';
import { CardComponent } from '../../ui-kit/layout/card.component';
import { HeaderActionsComponent, HeaderCenterComponent } from '../../ui-kit/layout/header-slots.component';
import { HiddenDevContainerComponent } from '../../ui-kit/layout/hidden-dev-container.component';
import { isDeveloperToolsKey, QOR_DEVELOPER_TOOLS } from '../developer-tools';
import { HeaderComponent } from '../shell/header.component';
import { SidebarItemComponent } from '../shell/sidebar-item.component';
import { SidebarComponent } from '../shell/sidebar.component';
import { ThemeImageComponent } from '../theme/theme-image.component';
import { ChangelogModalComponent } from './changelog/changelog-modal.component';
import { CHANGELOG_SEEN_KEY, newVersionUnseen } from './changelog/changelog-version';
import { ImportTournamentDialogComponent } from './import-tournament-dialog.component';
import { OrvlOnlyDirective } from './orvl-only.directive';
import { PlayerDbMigrationModalComponent } from './player-db-migration-modal.component';
import { NoticeFacts, startNotice, WELCOME_CHECKED_KEY, welcomeDue } from './start-notices';
import { TournamentListActions } from './tournament-list-actions';
import { toTournamentRow } from './tournament-row';
import { TournamentSyncProgressComponent } from './tournament-sync-progress.component';
import { TournamentTableComponent } from './tournament-table.component';
import { WelcomeDialogComponent } from './welcome-dialog.component';

/** Merges a burst of store writes or a user change into one read of the list. */
export const LIST_RELOAD_QUIET_MS = 100;

/** The start page: the user's tournaments, with creating, importing and the changelog around them. */
@Component({
  selector: 'app-tournament-list',
  imports: [
    ButtonComponent,
    CardComponent,
    CdkConnectedOverlay,
    CdkOverlayOrigin,
    HeaderActionsComponent,
    HeaderCenterComponent,
    HeaderComponent,
    HiddenDevContainerComponent,
    IconButtonComponent,
    IconComponent,
    OrvlOnlyDirective,
    ReactiveFormsModule,
    SidebarComponent,
    SidebarItemComponent,
    TextFieldComponent,
    ThemeImageComponent,
    TournamentSyncProgressComponent,
    TournamentTableComponent,
    TranslatePipe,
  ],
  providers: [TournamentListActions],
  templateUrl: './tournament-list.component.html',
  styleUrl: './tournament-list.component.css',
  changeDetection: ChangeDetectionStrategy.OnPush,
  host: { '(document:keydown)': 'keyPressed($event)' },
})
export class TournamentListComponent {
  protected readonly actions = inject(TournamentListActions);
  private readonly store = inject(TournamentDbService);
  private readonly auth = inject(AuthenticationService);
  private readonly settings = inject(UserSettingsService);
  private readonly syncState = inject(SyncState);
  private readonly config = inject(AppConfigService);
  private readonly dates = inject(DateFormatService);
  private readonly dialog = inject(Dialog);
  private readonly router = inject(Router);
  private readonly developerTools = inject(QOR_DEVELOPER_TOOLS, { optional: true });
  private readonly log = LoggerFactory.get('TournamentListComponent');
  private migrationShown = false;
  private noticeOpen = false;

  // A newer read replaces one still running.
  protected readonly rows = merge(this.store.metaUpdated$, this.auth.user$).pipe(
    debounceTime(LIST_RELOAD_QUIET_MS),
    switchMap(() => from(this.store.listTournamentMeta())),
    map((metas) => metas.map(toTournamentRow)),
    shareReplay({ bufferSize: 1, refCount: true }),
  );
  protected readonly search = new FormControl('', { nonNullable: true });
  protected readonly searchQuery = this.search.valueChanges.pipe(startWith(this.search.value));
  protected readonly initialSyncRunning = toSignal(this.syncState.initialSyncRunning, { initialValue: false });
  protected readonly syncProgress = toSignal(this.syncState.fullSyncProgress, { initialValue: 0 });
  protected readonly syncProgressMax = toSignal(this.syncState.fullSyncProgressMax, { initialValue: 0 });
  protected readonly version = this.config.getAppVersion();
  protected readonly buildTime = this.dates.formatDate('PPp', new Date(this.config.getBuildTime()));
  protected readonly newVersion = signal(newVersionUnseen(this.version));
  protected readonly debugDownloadsOpen = signal(false);

  constructor() {
    void this.auth.initialize();
    effect(() => {
      const facts: NoticeFacts = {
        settings: this.settings.userSettings(),
        settingsLoaded: this.settings.userSettingsLoaded(),
        migrationShownThisVisit: this.migrationShown,
        welcomeCheckedThisSession: sessionStorage.getItem(WELCOME_CHECKED_KEY) === 'true',
      };
      untracked(() => this.showNotice(facts));
    });
    this.rows.pipe(takeUntilDestroyed()).subscribe();
  }

  protected fullSync(): void {
    this.syncState.requestFullSync();
  }

  protected openImport(): void {
    this.dialog.open(ImportTournamentDialogComponent);
  }

  protected openChangelog(): void {
    localStorage.setItem(CHANGELOG_SEEN_KEY, this.version);
    this.newVersion.set(false);
    this.dialog.open(ChangelogModalComponent);
  }

  protected navigate(path: string): void {
    void this.router.navigateByUrl(path);
  }

  protected keyPressed(event: KeyboardEvent): void {
    if (isDeveloperToolsKey(event)) {
      event.preventDefault();
      this.developerTools?.openForStartPage();
    }
  }

  private showNotice(facts: NoticeFacts): void {
    if (this.noticeOpen) return;
    const notice = startNotice(facts);
    if (notice === 'migration') this.openMigration(facts);
    else if (notice === 'welcome') this.openWelcome();
  }

  private openMigration(facts: NoticeFacts): void {
    this.migrationShown = true;
    this.noticeOpen = true;
    const reference = this.dialog.open<boolean>(PlayerDbMigrationModalComponent, {
      panelClass: 'qor',
      backdropClass: ['qor', 'qor-dialog-backdrop'],
    });
    reference.closed.subscribe((result) => {
      this.noticeOpen = false;
      // Closed without an answer: the notice comes back on the next visit.
      if (result === undefined) return;
      this.settings.clearLegacyPlayerDBSettings().catch((error: unknown) => {
        this.log.warn('Failed to clear legacy player database settings', error);
      });
      if (result) void this.router.navigateByUrl('/account/organizations');
      const welcomeChecked = sessionStorage.getItem(WELCOME_CHECKED_KEY) === 'true';
      if (welcomeDue({ ...facts, welcomeCheckedThisSession: welcomeChecked })) this.openWelcome();
    });
  }

  private openWelcome(): void {
    sessionStorage.setItem(WELCOME_CHECKED_KEY, 'true');
    this.noticeOpen = true;
    const reference = this.dialog.open<boolean>(WelcomeDialogComponent, {
      panelClass: 'qor',
      backdropClass: ['qor', 'qor-dialog-backdrop'],
    });
    reference.closed.subscribe(() => (this.noticeOpen = false));
  }
}
