import { ChangeDetectionStrategy, Component, computed, inject, input } from '@angular/core';
import { toSignal } from '@angular/core/rxjs-interop';
import { TranslatePipe } from '@ngx-translate/core';

import { PlayerDbLoaderService } from '../data/players/player-db-loader.service';
import type { PlayerItem } from '../data/players/player-item';
import { InfoBoxComponent } from '../ui-kit/layout/info-box.component';
import { DbPlayerTagsComponent } from './db-player-tags.component';
import { LocalPlayerBadgesComponent } from './local-player-badges.component';
import { dbPlayerDetailsView } from './db-player-details-view';
import type { SearchItem } from './search-item';

/** Beside a search result: the player's own record and federation record. */
@Component({
  selector: 'app-db-player-details',
  imports: [DbPlayerTagsComponent, InfoBoxComponent, LocalPlayerBadgesComponent, TranslatePipe],
  templateUrl: './db-player-details.component.html',
  styleUrl: './db-player-details.component.css',
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class DbPlayerDetailsComponent {
  readonly selection = input.required<SearchItem>();
  readonly showExistingPlayerWarning = input(false);

  private readonly loader = inject(PlayerDbLoaderService);
  private readonly loadedDatabases = toSignal(this.loader.loadedExternalDatabases, { initialValue: [] as string[] });
  protected readonly view = computed(() => {
    const item = this.selection();
    const data = 'data' in item ? (item.data as PlayerItem) : undefined;
    if (!data || !('firstName' in data)) return undefined;
    return dbPlayerDetailsView(data, {
      getPlayer: (source, id) => this.loader.getPlayer(source, id),
      getLocalPlayerByRefs: (refs) => this.loader.getLocalPlayerByRefs(refs),
      loadedExternalDatabases: this.loadedDatabases(),
    });
  });
}
