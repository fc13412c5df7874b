import { ChangeDetectionStrategy, Component, input, output, signal } from '@angular/core';
import { TranslatePipe } from '@ngx-translate/core';

import type { PlayerItem } from '../../../data/players/player-item';
import { SearchAutocompleteComponent } from '../../../search/search-autocomplete.component';
import { IconButtonComponent } from '../../../ui-kit/buttons/icon-button.component';
import { IconComponent } from '../../../ui-kit/buttons/icon.component';
import type { LinkedImportPlayer } from './link-import-player';

/** The database link of one imported player: searching another record, or removing the link. */
@Component({
  selector: 'app-import-player-link-cell',
  imports: [IconButtonComponent, IconComponent, SearchAutocompleteComponent, TranslatePipe],
  template: `
    @if (searching()) {
      <app-search-autocomplete class="search" size="medium" [value]="player().raw" (entryChanged)="chosen($event)" />
      <qor-icon-button class="close-search" icon="close" size="small" (click)="searching.set(false)" />
    } @else {
      @if (player().link; as link) {
        @if (link.state === 'id-not-found') {
          <span class="not-found"><qor-icon icon="error" /><span class="text">{{ 'CHECK_IN-IMPORT_DIALOG-LINK-ID_NOT_FOUND' | translate: { id: link.id } }}</span></span>
        }
        <qor-icon-button class="edit" icon="edit" size="small" (click)="searching.set(true)" />
        @if (link.state !== 'unlinked') {
          <qor-icon-button class="unlink" icon="link_off" size="small" (click)="playerUnlinked.emit()" />
        }
      }
    }
  `,
  styles: `
    :host { display: inline-flex; align-items: center; justify-content: flex-end; gap: 4px; }
    .search { width: 220px; }
    .not-found { display: inline-flex; align-items: center; gap: 4px; color: var(--status-error, #c62828); font-size: 12px; }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class ImportPlayerLinkCellComponent {
  readonly player = input.required<LinkedImportPlayer>();
  readonly playerLinked = output<PlayerItem>();
  readonly playerUnlinked = output<void>();
  protected readonly searching = signal(false);

  protected chosen(item: PlayerItem): void {
    this.searching.set(false);
    if (item.type === 'player') this.playerLinked.emit(item);
    else this.playerUnlinked.emit();
  }
}
