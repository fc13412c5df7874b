import { Dialog, DialogRef } from '@angular/cdk/dialog';
import { inject, Injectable } from '@angular/core';

import { SearchEntryDialogComponent } from './search-entry-dialog.component';

export const SEARCH_OVERLAY_CLASS = 'qor-search-overlay';

/** Cmd+K (Ctrl+K elsewhere): the participant search of the open tournament, one at a time. */
@Injectable({ providedIn: 'root' })
export class TournamentSearchService {
  private readonly dialog = inject(Dialog);
  private open: DialogRef<unknown, SearchEntryDialogComponent> | undefined;

  onGlobalKeyDown(event: KeyboardEvent): void {
    // "K" as well: with Caps Lock on the key gives the capital.
    if (event.key.toLowerCase() !== 'k' || !(event.metaKey || event.ctrlKey)) return;
    event.preventDefault();
    this.openSearch();
  }

  /** Opens the search, or closes it when it is open. */
  openSearch(): void {
    if (this.open) {
      this.open.close();
      return;
    }
    const ref = this.dialog.open(SearchEntryDialogComponent, { panelClass: ['qor', SEARCH_OVERLAY_CLASS] });
    this.open = ref;
    ref.closed.subscribe(() => {
      if (this.open === ref) this.open = undefined;
    });
  }
}
