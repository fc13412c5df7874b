import { ChangeDetectionStrategy, Component, computed, inject, input, output } from '@angular/core';
import { toSignal } from '@angular/core/rxjs-interop';
import { TranslatePipe } from '@ngx-translate/core';

import { DBPlayer } from '../../data/players/db-player';
import type { PlayerRef } from '../../data/players/local-db-player';
import { categoryKey, categoryShortKey } from '../../data/players/player-categories';
import { PlayerDbLoaderService } from '../../data/players/player-db-loader.service';
import { UserSettingsService } from '../../data/user-db/user-settings.service';
import { ButtonComponent } from '../../ui-kit/buttons/button.component';
import { TooltipDirective } from '../../ui-kit/directives/tooltip.directive';
import { InfoBoxComponent } from '../../ui-kit/layout/info-box.component';
import { externalPlayerState } from './external-player-state';

/** The federation record a local player links to, as far as the user can see it. */
@Component({
  selector: 'app-external-player-details',
  imports: [ButtonComponent, InfoBoxComponent, TooltipDirective, TranslatePipe],
  templateUrl: './external-player-details.component.html',
  styleUrl: './external-player-details.component.css',
  changeDetection: ChangeDetectionStrategy.OnPush,
  host: { '[attr.data-state]': 'state().kind' },
})
export class ExternalPlayerDetailsComponent {
  readonly playerRef = input.required<PlayerRef>();
  readonly headline = input<string>();
  readonly showUnlinkButton = input(false);
  readonly unlinkClicked = output<PlayerRef>();

  private readonly loader = inject(PlayerDbLoaderService);
  private readonly loaded = toSignal(this.loader.loadedExternalDatabases, { initialValue: [] as string[] });
  private readonly available = inject(UserSettingsService).availablePlayerDBs;
  protected readonly categoryKey = categoryKey;
  protected readonly categoryShortKey = categoryShortKey;

  protected readonly state = computed(() => {
    const ref = this.playerRef();
    const loaded = this.loaded();
    const record = this.loader.getPlayer(ref.source, ref._id);
    return externalPlayerState(ref, {
      record: DBPlayer.isExternalDBPlayer(record) ? record : undefined,
      loaded,
      available: this.available(),
    });
  });
}
