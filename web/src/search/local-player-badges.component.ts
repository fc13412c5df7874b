import { ChangeDetectionStrategy, Component, inject, input } from '@angular/core';
import { TranslatePipe } from '@ngx-translate/core';

import type { LocalDBPlayer } from '../data/players/local-db-player';
import { UserSettingsService } from '../data/user-db/user-settings.service';
import { StarRatingComponent } from '../ui-kit/forms/star-rating.component';

/**
 * What the own list knows of a player, as far as the user's settings use it: the rating, the member tag and the
 * player's tags. Projected content (a database tag) goes first in the tag row.
 */
@Component({
  selector: 'app-local-player-badges',
  imports: [StarRatingComponent, TranslatePipe],
  template: `
    @if (settings()?.usePlayerRating) {
      <qor-star-rating class="rating" [readonly]="true" [rating]="player().rating ?? 0" />
    }
    <div class="tags">
      <ng-content />
      @if (settings()?.useMemberStatus && player().member) {
        <span class="member tag">{{ 'PLAYER_DB-TAG-MEMBER' | translate }}</span>
      }
      @for (tag of player().tags; track tag._id) {
        <span class="player-tag tag" [class]="'bg-modi-' + tag.color">{{ tag.name }}</span>
      }
    </div>
  `,
  styles: `
    :host {
      display: flex;
      flex-direction: column;
      gap: 6px;
    }

    .tags {
      display: flex;
      flex-wrap: wrap;
      align-items: center;
      gap: 4px;
    }

    .tags:empty {
      display: none;
    }

    .tag {
      padding: 2px 8px;
      border-radius: 4px;
      font-size: 12px;
    }

    .player-tag {
      color: #fff;
    }

    .member {
      background: var(--accent-primary-light);
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class LocalPlayerBadgesComponent {
  readonly player = input.required<LocalDBPlayer>();
  protected readonly settings = inject(UserSettingsService).localPlayerDBSettings;
}
