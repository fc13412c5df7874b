import { Dialog } from '@angular/cdk/dialog';
import { ChangeDetectionStrategy, Component, computed, effect, inject, model, output, signal, untracked } from '@angular/core';
import { FormControl, ReactiveFormsModule } from '@angular/forms';
import { TranslatePipe } from '@ngx-translate/core';

import type { LocalDBPlayer } from '../../data/players/local-db-player';
import { LocalPlayerDbService } from '../../data/players/local-player-db.service';
import type { PlayerTag } from '../../data/players/player-tag';
import { TagManager } from '../../data/players/tag-manager';
import { UserSettingsService } from '../../data/user-db/user-settings.service';
import { LoggerFactory } from '../../engine/logging/logger-factory';
import { ButtonComponent } from '../../ui-kit/buttons/button.component';
import { IconButtonComponent } from '../../ui-kit/buttons/icon-button.component';
import { StarRatingComponent } from '../../ui-kit/forms/star-rating.component';
import { TextareaComponent } from '../../ui-kit/forms/textarea.component';
import { TagsComponent } from '../../ui-kit/tags/tags.component';
import { DELETE_PLAYER, openEditPlayerDialog } from '../dialogs/edit-local-player-dialog.component';
import { ExternalPlayerDetailsComponent } from '../external/external-player-details.component';
import { refHeadline } from '../external/ref-headline';

/** Beside the table: the selected player, rated, tagged and commented in place. */
@Component({
  selector: 'app-player-side-panel',
  imports: [
    ButtonComponent,
    ExternalPlayerDetailsComponent,
    IconButtonComponent,
    ReactiveFormsModule,
    StarRatingComponent,
    TagsComponent,
    TextareaComponent,
    TranslatePipe,
  ],
  templateUrl: './player-side-panel.component.html',
  styleUrl: './player-side-panel.component.css',
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class PlayerSidePanelComponent {
  readonly player = model.required<LocalDBPlayer>();
  readonly selectedTags = model<PlayerTag[]>([]);
  readonly closeSidePanel = output<void>();

  private readonly log = LoggerFactory.get('PlayerSidePanelComponent');
  private readonly local = inject(LocalPlayerDbService);
  private readonly dialog = inject(Dialog);
  protected readonly tagManager = inject(TagManager);
  protected readonly settings = inject(UserSettingsService).localPlayerDBSettings;
  protected readonly rating = signal(0);
  protected readonly comment = new FormControl('', { nonNullable: true });
  protected readonly refHeadline = refHeadline;

  /** "<first> <last>", else the nickname, which then is not repeated below. */
  protected readonly names = computed(() => {
    const { firstName, lastName, nickName } = this.player();
    const name = [firstName, lastName].filter((part) => part !== undefined && part.trim() !== '').join(' ');
    return name === '' ? { name: nickName ?? '', nickName: undefined } : { name, nickName };
  });

  constructor() {
    effect(() => {
      const player = this.player();
      untracked(() => this.show(player));
    });
  }

  protected edit(): void {
    openEditPlayerDialog(this.dialog, this.player()).closed.subscribe((result) => {
      if (result === DELETE_PLAYER) void this.delete();
      else if (result) void this.save(result, true);
    });
  }

  protected rate(rating: number | null): void {
    void this.save({ rating: rating ?? 0 });
  }

  protected tagsChanged(tags: PlayerTag[]): void {
    void this.save({ tags });
  }

  protected commentLeft(): void {
    const comment = this.comment.value;
    if (comment !== (this.player().comment ?? '')) void this.save({ comment });
  }

  /** Shows the saved player; after a failure the stored one again, never the change that was not kept. */
  private async save(patch: Partial<LocalDBPlayer>, replace = false): Promise<void> {
    const id = this.player()._id;
    try {
      this.player.set(await this.local.updatePlayer(id, patch, replace));
    } catch (error) {
      this.log.error('Error updating player', error);
      const stored = this.local.getPlayer(id);
      if (stored) this.player.set({ ...stored });
    }
  }

  private async delete(): Promise<void> {
    try {
      await this.local.deletePlayer(this.player()._id);
      this.closeSidePanel.emit();
    } catch (error) {
      this.log.error('Error deleting player', error);
    }
  }

  private show(player: LocalDBPlayer): void {
    this.rating.set(player.rating ?? 0);
    this.comment.setValue(player.comment ?? '');
    this.selectedTags.set([...player.tags]);
  }
}
