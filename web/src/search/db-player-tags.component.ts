import { ChangeDetectionStrategy, Component, computed, inject, input } from '@angular/core';
import { TranslatePipe } from '@ngx-translate/core';

import { AppConfigService } from '../config/app-config.service';
import type { DBPlayer } from '../data/players/db-player';
import type { LocalDBPlayer } from '../data/players/local-db-player';
import { categoryKey, categoryShortKey } from '../data/players/player-categories';
import { IconComponent } from '../ui-kit/buttons/icon.component';
import { TooltipDirective } from '../ui-kit/directives/tooltip.directive';
import { CATEGORY_ICONS, databaseTagOf } from './db-player-tag-rows';

/** A record's database and its categories as small tags. */
@Component({
  selector: 'app-db-player-tags',
  imports: [IconComponent, TooltipDirective, TranslatePipe],
  template: `@if (extPlayer(); as record) {
    @if (databaseTag(); as tag) {
      @if (tag.licence) {
        <span class="tag database" [class]="tag.styleClass" [qorTooltip]="'PLAYER_DB-PLAYER_LICENSE' | translate: { license: tag.licence }">
          {{ tag.text }}
        </span>
      } @else {
        <span class="tag database" [class]="tag.styleClass">{{ tag.text }}</span>
      }
    }
    @for (category of record.categories; track category) {
      <span class="tag category" [attr.data-category]="category" [qorTooltip]="categoryKey(category)">
        @if (icons[category]; as icon) {
          <qor-icon [icon]="icon" />
        } @else {
          {{ categoryShortKey(category) | translate }}
        }
      </span>
    }
  }`,
  styles: `
    :host {
      display: inline-flex;
      flex-wrap: wrap;
      gap: 4px;
    }

    .tag {
      display: inline-flex;
      align-items: center;
      height: 20px;
      padding: 0 6px;
      border-radius: 4px;
      background: var(--foreground-fg-muted-lighter);
      font-size: 12px;
      font-weight: 600;
    }

    .tag.database {
      background: var(--accent-primary-light);
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class DbPlayerTagsComponent {
  readonly extPlayer = input<DBPlayer | LocalDBPlayer>();

  protected readonly icons = CATEGORY_ICONS;
  protected readonly categoryKey = categoryKey;
  protected readonly categoryShortKey = categoryShortKey;
  private readonly organisations = inject(AppConfigService).getOrganizations();
  protected readonly databaseTag = computed(() => {
    const record = this.extPlayer();
    return record ? databaseTagOf(record, this.organisations) : undefined;
  });
}
