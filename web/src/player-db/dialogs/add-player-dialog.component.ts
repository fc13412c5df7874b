import { DialogRef } from '@angular/cdk/dialog';
import { ChangeDetectionStrategy, Component, computed, DestroyRef, effect, ElementRef, inject, signal, untracked, viewChild } from '@angular/core';
import { FormsModule } from '@angular/forms';
import { TranslatePipe } from '@ngx-translate/core';

import type { PlayerItem } from '../../data/players/player-item';
import { LocalPlayerDbService } from '../../data/players/local-player-db.service';
import { PlayerDbLoaderService } from '../../data/players/player-db-loader.service';
import type { LocalDBPlayer } from '../../data/players/local-db-player';
import { UserSettingsService } from '../../data/user-db/user-settings.service';
import { LoggerFactory } from '../../engine/logging/logger-factory';
import { NO_DATABASE_COMMAND_ID, PlayerSearchSource } from '../../search/player-search-source';
import { SearchController } from '../../search/search-controller';
import { SearchFieldComponent, type SearchFieldSelection } from '../../search/search-field.component';
import { withFixedItems } from '../../search/search-source';
import { ButtonComponent } from '../../ui-kit/buttons/button.component';
import { DialogActionsComponent } from '../../ui-kit/dialogs/dialog-actions.component';
import { DialogContentComponent } from '../../ui-kit/dialogs/dialog-content.component';
import { DialogHeaderComponent } from '../../ui-kit/dialogs/dialog-header.component';
import { DialogComponent } from '../../ui-kit/dialogs/dialog.component';
import { ExternalPlayerDetailsComponent } from '../external/external-player-details.component';
import { refHeadline } from '../external/ref-headline';
import { EditPlayerFormComponent } from '../form/edit-player-form.component';
import { AddPlayerFlow, type AddPlayerState } from './add-player-flow';

/** The search field takes the focus this long after the search step is entered, once the step is drawn. */
export const SEARCH_FOCUS_DELAY_MS = 300;

const NOT_FOUND_KEYS: Record<string, string> = {
  'Local player not found': 'PLAYER_DB-ERROR-LOCAL_PLAYER_NOT_FOUND',
  'External player not found': 'PLAYER_DB-ERROR-EXTERNAL_PLAYER_NOT_FOUND',
};

/** Adds players to the user's list: found in a player database, or typed; edited in the form before saving. */
@Component({
  selector: 'app-add-player-dialog',
  imports: [
    ButtonComponent,
    DialogActionsComponent,
    DialogComponent,
    DialogContentComponent,
    DialogHeaderComponent,
    EditPlayerFormComponent,
    ExternalPlayerDetailsComponent,
    FormsModule,
    SearchFieldComponent,
    TranslatePipe,
  ],
  templateUrl: './add-player-dialog.component.html',
  styleUrl: './add-player-dialog.component.css',
  changeDetection: ChangeDetectionStrategy.OnPush,
  host: { '[attr.data-step]': 'state().step' },
})
export class AddPlayerDialogComponent {
  private readonly log = LoggerFactory.get('AddPlayerDialogComponent');
  protected readonly dialogRef = inject(DialogRef);
  private readonly local = inject(LocalPlayerDbService);
  private readonly loader = inject(PlayerDbLoaderService);
  private readonly players = inject(PlayerSearchSource);
  protected readonly settings = inject(UserSettingsService).localPlayerDBSettings;
  private readonly field = viewChild(SearchFieldComponent);
  protected readonly form = viewChild(EditPlayerFormComponent);
  private readonly primary = viewChild('primary', { read: ElementRef });

  private readonly flow = new AddPlayerFlow(
    {
      getLocalPlayer: (id) => this.local.getPlayer(id),
      getLocalPlayerByRefs: (refs) => this.loader.getLocalPlayerByRefs(refs),
      getPlayer: (source, id) => this.loader.getPlayer(source, id),
      newPlayerId: () => this.local.generatePlayerId(),
    },
    this.settings()?.useExternalDatabase === true,
  );
  protected readonly controller = new SearchController({ showPanelWhenEmptyQuery: false });
  protected readonly state = signal<AddPlayerState>({ step: 'search' });
  protected readonly addAnother = signal(false);
  protected readonly saving = signal(false);
  protected readonly primaryDisabled = computed(() => {
    const state = this.state();
    if (state.step === 'edit') return this.saving() || !(this.form()?.valid() ?? false);
    if (state.step === 'search') return this.controller.selectedItem() === undefined;
    return state.selection === undefined;
  });
  protected readonly refHeadline = refHeadline;
  private focusTimer: ReturnType<typeof setTimeout> | undefined;

  constructor() {
    this.controller.placeholder.set('PLAYER_DB-FORM_LABEL-SEARCH_PLAYERS');
    const command = this.players.noDatabaseCommand();
    effect(() => {
      const source = withFixedItems(this.players.source(), [], [{ item: command, visibility: 'query-only' }]);
      untracked(() => this.controller.setSources([source]));
    });
    effect(() => {
      const step = this.state().step;
      untracked(() => this.focusFor(step));
    });
    inject(DestroyRef).onDestroy(() => clearTimeout(this.focusTimer));
    void this.start();
  }

  protected async chosen({ query, item }: SearchFieldSelection): Promise<void> {
    this.controller.clearError();
    try {
      if (item.renderer === 'command' && item.id === NO_DATABASE_COMMAND_ID) {
        this.state.set(await this.flow.withoutDatabase(query));
      } else if (item.renderer === 'db-player') {
        this.state.set(this.flow.choose(item.data as PlayerItem));
      }
    } catch (error) {
      const message = error instanceof Error ? error.message : String(error);
      this.log.error(message, error);
      this.controller.raiseError({ messageKey: NOT_FOUND_KEYS[message] ?? message, severity: 'error' });
    }
  }

  protected async primaryClicked(): Promise<void> {
    const state = this.state();
    const highlighted = this.controller.selectedItem();
    if (state.step === 'search') {
      if (highlighted) await this.chosen({ query: this.controller.query(), item: highlighted });
      return;
    }
    if (state.step === 'search-details') {
      this.state.set(await this.flow.next(state));
      return;
    }
    this.form()?.save();
  }

  protected async saved(player: LocalDBPlayer): Promise<void> {
    this.saving.set(true);
    try {
      await this.local.addPlayer(player);
    } catch (error) {
      this.log.error('Error adding player', error);
      return;
    } finally {
      this.saving.set(false);
    }
    const again = await this.flow.afterSave(this.addAnother());
    if (!again) return this.dialogRef.close(player);
    this.controller.reset();
    this.state.set(again);
  }

  private async start(): Promise<void> {
    this.state.set(await this.flow.start());
  }

  private focusFor(step: AddPlayerState['step']): void {
    clearTimeout(this.focusTimer);
    if (step === 'search') {
      this.focusTimer = setTimeout(() => this.field()?.focus(), SEARCH_FOCUS_DELAY_MS);
    } else {
      this.focusTimer = setTimeout(() => (this.primary()?.nativeElement as HTMLElement | undefined)?.querySelector('button')?.focus());
    }
  }
}
