import { DialogRef } from '@angular/cdk/dialog';
import { ChangeDetectionStrategy, Component, DestroyRef, effect, inject, untracked, viewChild } from '@angular/core';

import type { PlayerRef } from '../../data/players/local-db-player';
import { LOCAL_PLAYER_DB } from '../../data/players/player-db-names';
import { PlayerSearchSource } from '../../search/player-search-source';
import { SearchController } from '../../search/search-controller';
import { SearchFieldComponent, type SearchFieldSelection } from '../../search/search-field.component';
import type { SearchSource } from '../../search/search-source';
import { ButtonComponent } from '../../ui-kit/buttons/button.component';
import { DialogActionsComponent } from '../../ui-kit/dialogs/dialog-actions.component';
import { DialogContentComponent } from '../../ui-kit/dialogs/dialog-content.component';
import { DialogHeaderComponent } from '../../ui-kit/dialogs/dialog-header.component';
import { DialogComponent } from '../../ui-kit/dialogs/dialog.component';

export const LINK_RESULTS = 5;

// Only federation records can be linked: a link to one of the user's own players would lead nowhere.
function federationRecords(source: SearchSource): SearchSource {
  return {
    id: source.id,
    search: (query) => {
      const result = source.search(query);
      const items = result.items.filter((item) => item.renderer !== 'db-player' || item.data.source !== LOCAL_PLAYER_DB);
      return { ...result, items: items.slice(0, LINK_RESULTS) };
    },
  };
}

/** Finds the federation record to link a player to; closes with its {source, _id}, or with nothing. */
@Component({
  selector: 'app-link-player-dialog',
  imports: [ButtonComponent, DialogActionsComponent, DialogComponent, DialogContentComponent, DialogHeaderComponent, SearchFieldComponent],
  template: `
    <qor-dialog class="link-dialog">
      <qor-dialog-header title="PLAYER_DB-ADD_DIALOG_TITLE" (close)="dialogRef.close()" />
      <qor-dialog-content>
        <app-search-field [model]="controller" (selected)="chosen($event)" (back)="dialogRef.close()" />
      </qor-dialog-content>
      <qor-dialog-actions>
        <qor-button class="cancel" appearance="tertiary" color="tertiary" label="COMMON-BTN-CANCEL" (click)="dialogRef.close()" />
      </qor-dialog-actions>
    </qor-dialog>
  `,
  styles: `
    qor-dialog {
      width: 824px;
      height: 500px;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class LinkPlayerDialogComponent {
  protected readonly dialogRef = inject<DialogRef<PlayerRef>>(DialogRef);
  private readonly players = inject(PlayerSearchSource);
  private readonly field = viewChild(SearchFieldComponent);
  protected readonly controller = new SearchController();

  constructor() {
    this.controller.placeholder.set('PLAYER_DB-FORM_LABEL-SEARCH_PLAYERS');
    effect(() => {
      const source = federationRecords(this.players.source());
      untracked(() => this.controller.setSources([source]));
    });
    const timer = setTimeout(() => this.field()?.focus(), 10);
    inject(DestroyRef).onDestroy(() => clearTimeout(timer));
  }

  protected chosen({ item }: SearchFieldSelection): void {
    if (item.renderer !== 'db-player' || item.data.source === undefined) return;
    this.dialogRef.close({ source: item.data.source, _id: item.data._id });
  }
}
