import { ChangeDetectionStrategy, Component, computed, inject, input } from '@angular/core';
import { toSignal } from '@angular/core/rxjs-interop';
import { TranslatePipe } from '@ngx-translate/core';

import { PlayerDbLoaderService } from '../../data/players/player-db-loader.service';
import type { PlayerItem } from '../../data/players/player-item';
import { dbPlayerDetailsView } from '../../search/db-player-details-view';
import { DbPlayerTagsComponent } from '../../search/db-player-tags.component';
import { LocalPlayerBadgesComponent } from '../../search/local-player-badges.component';

/** The card of one chosen player: the name, then what the own list knows of it, or that it is not in the own list. */
@Component({
  selector: 'app-selected-checkin-db-player',
  imports: [DbPlayerTagsComponent, LocalPlayerBadgesComponent, TranslatePipe],
  template: `
    <div class="title">
      @if (noPartner()) {
        {{ 'COMMON-NO_PARTNER' | translate }}
      } @else {
        {{ view().shown.firstName }} {{ view().shown.lastName }}
      }
    </div>
    @if (!noPartner()) {
      @if (view().local; as local) {
        <app-local-player-badges [player]="local">
          @if (view().federation; as record) {
            <app-db-player-tags [extPlayer]="record" />
          }
        </app-local-player-badges>
      } @else {
        <div class="not-local">{{ 'PLAYER_DB-NOT_IN_LOCAL_DB' | translate }}</div>
        @if (federationTagged()) {
          <app-db-player-tags [extPlayer]="view().federation" />
        }
      }
    }
  `,
  styles: `
    :host {
      display: flex;
      flex-direction: column;
      gap: 6px;
      padding: 12px;
      border-radius: 8px;
      background: var(--background-bg-secondary, #f4f4f4);
      overflow: hidden;
    }

    .title {
      font-weight: 600;
      white-space: nowrap;
      overflow: hidden;
      text-overflow: ellipsis;
    }

    .not-local {
      font-size: 12px;
      color: var(--foreground-fg-muted, #777);
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class SelectedCheckInDbPlayerComponent {
  readonly selection = input.required<PlayerItem>();
  private readonly loader = inject(PlayerDbLoaderService);
  private readonly loadedExternal = toSignal(this.loader.loadedExternalDatabases, { initialValue: [] });
  protected readonly noPartner = computed(() => this.selection().type === 'pre-registration-no-partner');
  protected readonly view = computed(() =>
    dbPlayerDetailsView(this.selection(), {
      getPlayer: (source, id) => this.loader.getPlayer(source, id),
      getLocalPlayerByRefs: (refs) => this.loader.getLocalPlayerByRefs(refs),
      loadedExternalDatabases: this.loadedExternal(),
    }),
  );
  /** Only a federation database's record carries an organisation tag. */
  protected readonly federationTagged = computed(() => this.view().federation?.source.startsWith('playerdb-') ?? false);
}
