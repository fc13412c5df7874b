import { Dialog, DialogRef } from '@angular/cdk/dialog';
import { ChangeDetectionStrategy, Component, ElementRef, inject, signal, viewChild } from '@angular/core';
import { TranslatePipe } from '@ngx-translate/core';
import { firstValueFrom } from 'rxjs';

import type { LocalDBPlayer } from '../../data/players/local-db-player';
import { LocalPlayerDbService } from '../../data/players/local-player-db.service';
import { PlayerDbLoaderService } from '../../data/players/player-db-loader.service';
import { UnknownPlayersService } from '../../data/players/unknown-players.service';
import { UserSettingsService } from '../../data/user-db/user-settings.service';
import { LoggerFactory } from '../../engine/logging/logger-factory';
import { DbPlayerTagsComponent } from '../../search/db-player-tags.component';
import { ButtonComponent } from '../../ui-kit/buttons/button.component';
import { IconButtonComponent } from '../../ui-kit/buttons/icon-button.component';
import { IconComponent } from '../../ui-kit/buttons/icon.component';
import { QorDatePipe } from '../../ui-kit/dates/qor-date.pipe';
import { openConfirmationDialog } from '../../ui-kit/dialogs/confirmation-dialog.component';
import { DialogActionsComponent } from '../../ui-kit/dialogs/dialog-actions.component';
import { DialogContentComponent } from '../../ui-kit/dialogs/dialog-content.component';
import { DialogHeaderComponent } from '../../ui-kit/dialogs/dialog-header.component';
import { DialogComponent } from '../../ui-kit/dialogs/dialog.component';
import { EditPlayerFormComponent } from '../form/edit-player-form.component';
import { reviewPlayerName, UnknownPlayersReview, type ReviewInfo, type ReviewPlayer, type ReviewRecord } from './unknown-players-review';

interface UnderReview {
  draft: LocalDBPlayer;
  info: ReviewInfo;
}

/** Lists the unknown players of finished tournaments and adds them to the own list, edited, directly or all at once. */
@Component({
  selector: 'app-review-unknown-players-dialog',
  imports: [
    ButtonComponent,
    DbPlayerTagsComponent,
    DialogActionsComponent,
    DialogComponent,
    DialogContentComponent,
    DialogHeaderComponent,
    EditPlayerFormComponent,
    IconButtonComponent,
    IconComponent,
    QorDatePipe,
    TranslatePipe,
  ],
  templateUrl: './review-unknown-players-dialog.component.html',
  styleUrl: './review-unknown-players-dialog.component.css',
  changeDetection: ChangeDetectionStrategy.OnPush,
  host: { '[attr.data-state]': "underReview() ? 'review' : 'list'" },
})
export class ReviewUnknownPlayersDialogComponent {
  protected readonly dialogRef = inject(DialogRef);
  private readonly dialog = inject(Dialog);
  private readonly local = inject(LocalPlayerDbService);
  private readonly loader = inject(PlayerDbLoaderService);
  private readonly unknown = inject(UnknownPlayersService);
  protected readonly settings = inject(UserSettingsService).localPlayerDBSettings;
  // The dialog's content box is what scrolls.
  private readonly content = viewChild(DialogContentComponent, { read: ElementRef });
  private readonly review = new UnknownPlayersReview(
    {
      getUnknownPlayers: () => this.unknown.getUnknownPlayers(),
      deletePlayer: (recordId, playerId) => this.unknown.deletePlayer(recordId, playerId),
      deleteTournament: (recordId) => this.unknown.deleteTournament(recordId),
      getPlayerByRef: (ref) => this.local.getPlayerByRef(ref),
      getExternalPlayer: (id, source) => this.loader.getExternalPlayer(id, source),
      newPlayerId: () => this.local.generatePlayerId(),
      addPlayerIfNew: (player) => this.local.addPlayerIfNew(player),
    },
    LoggerFactory.get('ReviewUnknownPlayersDialogComponent'),
  );

  protected readonly loaded = signal(false);
  protected readonly records = signal<ReviewRecord[]>([]);
  protected readonly expanded = signal<ReadonlySet<string>>(new Set());
  protected readonly underReview = signal<UnderReview | undefined>(undefined);
  protected readonly form = viewChild(EditPlayerFormComponent);
  protected readonly playerName = reviewPlayerName;
  private listScroll = 0;

  constructor() {
    void this.open();
  }

  protected toggle(record: ReviewRecord): void {
    const next = new Set(this.expanded());
    if (!next.delete(record._id)) next.add(record._id);
    this.expanded.set(next);
  }

  protected async deletePlayer(record: ReviewRecord, player: ReviewPlayer): Promise<void> {
    this.records.set(await this.review.deletePlayer(this.records(), record._id, player._id));
  }

  protected async deleteRecord(record: ReviewRecord): Promise<void> {
    const count = record.players.length;
    const confirmed = await firstValueFrom(
      openConfirmationDialog(this.dialog, {
        headline: 'PLAYER_DB-DELETE_TOURNAMENT_TITLE',
        headlineParams: { count },
        message: 'PLAYER_DB-DELETE_TOURNAMENT_MESSAGE',
        messageParams: { count },
        mainButtonLabel: 'PLAYER_DB-DELETE_TOURNAMENT_MAIN_BUTTON_LABEL',
      }).closed,
    );
    if (confirmed === true) this.records.set(await this.review.deleteRecord(this.records(), record._id));
  }

  protected async addPlayer(player: ReviewPlayer): Promise<void> {
    this.records.set(await this.review.add(this.records(), player));
  }

  protected async addAll(record: ReviewRecord): Promise<void> {
    const count = record.players.length;
    const confirmed = await firstValueFrom(
      openConfirmationDialog(this.dialog, {
        headline: 'PLAYER_DB-ADD_ALL_FROM_TOURNAMENT_TITLE',
        headlineParams: { count },
        message: 'PLAYER_DB-ADD_ALL_FROM_TOURNAMENT_MESSAGE',
        messageParams: { count },
        mainButtonLabel: 'PLAYER_DB-ADD_ALL_FROM_TOURNAMENT_MAIN_BUTTON_LABEL',
        icon: 'person_add',
      }).closed,
    );
    if (confirmed === true) this.records.set(await this.review.addAll(this.records(), record._id));
  }

  protected async startReview(record: ReviewRecord, player: ReviewPlayer): Promise<void> {
    this.listScroll = this.scroller()?.scrollTop ?? 0;
    const draft = await this.review.draft(player);
    this.underReview.set({ draft, info: this.review.info(record, player) });
    setTimeout(() => this.scroller()?.scrollTo({ top: 0 }));
  }

  protected back(): void {
    this.underReview.set(undefined);
    setTimeout(() => this.scroller()?.scrollTo({ top: this.listScroll }));
  }

  protected async saved(draft: LocalDBPlayer): Promise<void> {
    const current = this.underReview();
    if (!current) return;
    this.back();
    this.records.set(await this.review.save(this.records(), current.info.playerId, draft));
  }

  private async open(): Promise<void> {
    const { records, expanded } = await this.review.open();
    this.records.set(records);
    this.expanded.set(new Set(expanded));
    this.loaded.set(true);
  }

  private scroller(): HTMLElement | undefined {
    return this.content()?.nativeElement as HTMLElement | undefined;
  }
}
