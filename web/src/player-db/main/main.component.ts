import { Dialog } from '@angular/cdk/dialog';
import { CdkMenu, CdkMenuItem, CdkMenuItemCheckbox, CdkMenuTrigger } from '@angular/cdk/menu';
import { ChangeDetectionStrategy, Component, computed, inject, signal } from '@angular/core';
import { takeUntilDestroyed } from '@angular/core/rxjs-interop';
import { FormControl, ReactiveFormsModule } from '@angular/forms';
import { Router } from '@angular/router';
import { TranslatePipe } from '@ngx-translate/core';
import { map, startWith, switchMap } from 'rxjs';

import { HeaderComponent } from '../../app/shell/header.component';
import type { LocalDBPlayer } from '../../data/players/local-db-player';
import { LocalPlayerDbService } from '../../data/players/local-player-db.service';
import { UnknownPlayersService } from '../../data/players/unknown-players.service';
import { UserSettingsService } from '../../data/user-db/user-settings.service';
import { LoggerFactory } from '../../engine/logging/logger-factory';
import { ButtonComponent } from '../../ui-kit/buttons/button.component';
import { IconButtonComponent } from '../../ui-kit/buttons/icon-button.component';
import { IconComponent } from '../../ui-kit/buttons/icon.component';
import { MarkdownComponent } from '../../ui-kit/content/markdown.component';
import { TextFieldComponent } from '../../ui-kit/forms/text-field.component';
import { CardComponent } from '../../ui-kit/layout/card.component';
import { SnackBarComponent } from '../../ui-kit/snack-bar/snack-bar.component';
import { HeaderActionsComponent } from '../../ui-kit/layout/header-slots.component';
import { AddPlayerDialogComponent } from '../dialogs/add-player-dialog.component';
import { ReviewUnknownPlayersDialogComponent } from '../review/review-unknown-players-dialog.component';
import { PlayerSidePanelComponent } from '../side-panel/player-side-panel.component';
import { availableColumns, columnMenuLabel, shownColumns, type PlayerColumn } from '../table/player-columns';
import { PlayerDbTableComponent } from '../table/player-db-table.component';

/** The player list: an introduction while it is off, else the table with search, columns and the side panel. */
@Component({
  selector: 'app-main',
  imports: [
    ButtonComponent,
    CardComponent,
    CdkMenu,
    CdkMenuItem,
    CdkMenuItemCheckbox,
    CdkMenuTrigger,
    HeaderActionsComponent,
    HeaderComponent,
    IconButtonComponent,
    IconComponent,
    MarkdownComponent,
    PlayerDbTableComponent,
    PlayerSidePanelComponent,
    ReactiveFormsModule,
    SnackBarComponent,
    TextFieldComponent,
    TranslatePipe,
  ],
  templateUrl: './main.component.html',
  styleUrl: './main.component.css',
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class MainComponent {
  private readonly log = LoggerFactory.get('MainComponent');
  private readonly router = inject(Router);
  private readonly userSettings = inject(UserSettingsService);
  private readonly local = inject(LocalPlayerDbService);
  private readonly dialog = inject(Dialog);

  protected readonly settings = this.userSettings.localPlayerDBSettings;
  protected readonly search = new FormControl('', { nonNullable: true });
  protected readonly searchQuery = this.search.valueChanges.pipe(startWith(this.search.value));
  protected readonly players = this.local.playerById.pipe(map((players) => [...players.values()]));
  protected readonly availableColumns = computed(() => availableColumns(this.settings() ?? {}));
  protected readonly shownColumns = computed(() => shownColumns(this.settings() ?? {}));
  protected readonly columnMenuLabel = columnMenuLabel;

  protected readonly selectedPlayer = signal<LocalDBPlayer | undefined>(undefined);
  /** The players of all unknown-players records; 0 while ignored until the next update. */
  protected readonly unknownCount = signal(0);

  constructor() {
    const unknown = inject(UnknownPlayersService);
    unknown.unknownPlayersUpdate$
      .pipe(
        startWith(undefined),
        switchMap(() => unknown.getUnknownPlayers().catch(() => [])),
        takeUntilDestroyed(),
      )
      .subscribe((records) => this.unknownCount.set(records.reduce((sum, record) => sum + record.players.length, 0)));
    // The panel shows the stored player: changes from other devices and the federation reach it, a deleted one closes it.
    this.local.playerById.pipe(takeUntilDestroyed()).subscribe((players) => {
      const selected = this.selectedPlayer();
      if (selected) this.selectedPlayer.set(players.get(selected._id));
    });
  }

  protected openSettings(): void {
    void this.router.navigateByUrl('/player-db/settings');
  }

  protected addPlayer(): void {
    this.dialog.open(AddPlayerDialogComponent);
  }

  protected reviewUnknownPlayers(): void {
    this.dialog.open(ReviewUnknownPlayersDialogComponent);
  }

  protected select(player: LocalDBPlayer): void {
    this.selectedPlayer.set(player);
  }

  protected isShown(column: PlayerColumn): boolean {
    return this.shownColumns().includes(column);
  }

  /** Saves the checked optional columns in the order of the table. */
  protected async toggleColumn(column: PlayerColumn): Promise<void> {
    const shown = this.shownColumns();
    const next = shown.includes(column) ? shown.filter((each) => each !== column) : [...shown, column];
    const columns = this.availableColumns().filter((each) => each !== 'player' && next.includes(each));
    try {
      await this.userSettings.saveLocalPlayerDBTableColumns(columns);
    } catch (error) {
      this.log.error('Error saving table columns', error);
    }
  }
}
