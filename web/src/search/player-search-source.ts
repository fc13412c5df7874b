import { Injectable, inject, signal } from '@angular/core';
import { takeUntilDestroyed } from '@angular/core/rxjs-interop';

import { PlayerDbLoaderService } from '../data/players/player-db-loader.service';
import type { CommandSearchItem } from './search-item';
import { SearchItems } from './search-items';
import { createSearchSource, SearchSource } from './search-source';

export const PLAYER_SOURCE_ID = 'db-players';
export const NO_DATABASE_COMMAND_ID = 'no-database';

/** The merged players of the player databases as one search source, made anew whenever the lists change. */
@Injectable({ providedIn: 'root' })
export class PlayerSearchSource {
  private readonly sourceValue = signal<SearchSource>(createSearchSource(PLAYER_SOURCE_ID, []));
  private readonly loadedValue = signal(false);
  private emitted = 0;

  readonly source = this.sourceValue.asReadonly();
  /** Whether the lists have come at least once. */
  readonly loaded = this.loadedValue.asReadonly();

  constructor() {
    inject(PlayerDbLoaderService)
      .players$.pipe(takeUntilDestroyed())
      .subscribe((players) => {
        this.sourceValue.set(createSearchSource(PLAYER_SOURCE_ID, players.map(SearchItems.dbPlayer)));
        // The lists start empty before the first load; any later list, and any non-empty one, is loaded.
        if (this.emitted++ > 0 || players.length > 0) this.loadedValue.set(true);
      });
  }

  /** "Without the database": the typed text as a name of its own. */
  noDatabaseCommand(): CommandSearchItem {
    return SearchItems.command(NO_DATABASE_COMMAND_ID, {
      icon: 'link_off',
      label: 'CHECK_IN-COMMAND-ENTRY_NO_DATABASE',
      classes: ['muted'],
    });
  }
}
