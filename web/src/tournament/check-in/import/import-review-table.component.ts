import { NgTemplateOutlet } from '@angular/common';
import { ChangeDetectionStrategy, Component, inject, input, output } from '@angular/core';
import { TranslatePipe } from '@ngx-translate/core';

import type { DBPlayer } from '../../../data/players/db-player';
import type { LocalDBPlayer } from '../../../data/players/local-db-player';
import { PlayerDbLoaderService } from '../../../data/players/player-db-loader.service';
import { LOCAL_PLAYER_DB } from '../../../data/players/player-db-names';
import type { PlayerItem } from '../../../data/players/player-item';
import type { EntryType } from '../../../engine';
import { DbPlayerTagsComponent } from '../../../search/db-player-tags.component';
import { IconComponent } from '../../../ui-kit/buttons/icon.component';
import { ImportPlayerLinkCellComponent } from './import-player-link-cell.component';
import type { LinkedImportPlayer } from './link-import-player';
import type { ReviewedEntryRow } from './review-rows';

export interface ImportPlayerLinked {
  rowKey: string;
  playerIndex: number;
  player: PlayerItem;
}

export interface ImportPlayerUnlinked {
  rowKey: string;
  playerIndex: number;
}

/** The checked rows of an import: which are taken, each player's database link, and what is wrong with a row. */
@Component({
  selector: 'app-import-review-table',
  imports: [DbPlayerTagsComponent, IconComponent, ImportPlayerLinkCellComponent, NgTemplateOutlet, TranslatePipe],
  template: `
    <table>
      <thead>
        <tr>
          <th class="include"></th>
          <th>{{ 'CHECK_IN-IMPORT_DIALOG-REVIEW_HEAD-NAME' | translate }}</th>
          @if (entryType() !== 'team_name') {
            <th class="link">{{ 'CHECK_IN-IMPORT_DIALOG-REVIEW_HEAD-LINK' | translate }}</th>
          }
        </tr>
      </thead>
      <tbody>
        @for (row of rows(); track row.key) {
          <tr class="row" [attr.data-row]="row.key" [class.excluded]="!row.include" [class.blocking]="row.blocking">
            <td class="include">
              <input type="checkbox" [checked]="row.include" (change)="includeToggled.emit(row.key)" />
            </td>
            @if (entryType() === 'team_name') {
              <td class="players"><div class="player"><span class="name">{{ row.raw }}</span></div>
                <ng-container *ngTemplateOutlet="issueList; context: { $implicit: row }" />
              </td>
            } @else {
              <td class="players">
                @for (player of row.players; track $index) {
                  <div class="player" [attr.data-player]="$index">
                    <span class="name">{{ nameOf(player) }}</span>
                    @if (idOf(player); as id) {
                      <span class="id">({{ id }})</span>
                    }
                    @if (player.link.state !== 'linked') {
                      <span class="no-database"><qor-icon icon="link_off" /><span class="text">{{ 'CHECK_IN-COMMAND-ENTRY_NO_DATABASE' | translate }}</span></span>
                    } @else {
                      <app-db-player-tags [extPlayer]="recordOf(player.link.player)" />
                    }
                  </div>
                }
                <ng-container *ngTemplateOutlet="issueList; context: { $implicit: row }" />
              </td>
              <td class="link">
                @for (player of row.players; track $index; let at = $index) {
                  <app-import-player-link-cell
                    [attr.data-player]="at"
                    [player]="player"
                    (playerLinked)="playerLinked.emit({ rowKey: row.key, playerIndex: at, player: $event })"
                    (playerUnlinked)="playerUnlinked.emit({ rowKey: row.key, playerIndex: at })"
                  />
                }
              </td>
            }
          </tr>
        }
      </tbody>
    </table>
    <ng-template #issueList let-row>
      @for (issue of row.issues; track issue) {
        <div class="issue" [attr.data-issue]="issue"><qor-icon [icon]="row.blocking ? 'error' : 'warning'" /><span class="text">{{ 'CHECK_IN-IMPORT_DIALOG-ISSUE-' + issue | translate }}</span></div>
      }
    </ng-template>
  `,
  styles: `
    :host { display: block; max-height: 50vh; overflow: auto; }
    table { width: 100%; border-collapse: collapse; }
    thead th { position: sticky; top: 0; background: var(--background-bg-default, #fff); text-align: left; padding: 6px 4px; z-index: 1; }
    th.link, td.link { text-align: right; }
    td { padding: 6px 4px; vertical-align: top; border-top: 1px solid var(--foreground-fg-muted-lighter, #ddd); }
    td.link { display: flex; flex-direction: column; align-items: flex-end; gap: 4px; }
    .excluded { opacity: 0.5; }
    .player { display: flex; align-items: center; flex-wrap: wrap; gap: 6px; min-height: 28px; }
    .id, .no-database { color: var(--foreground-fg-muted); font-size: 12px; display: inline-flex; align-items: center; gap: 2px; }
    .issue { display: flex; align-items: center; gap: 4px; font-size: 12px; color: var(--status-warning, #b26a00); }
    .blocking .issue { color: var(--status-error, #c62828); }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class ImportReviewTableComponent {
  private readonly loader = inject(PlayerDbLoaderService);
  readonly rows = input.required<readonly ReviewedEntryRow[]>();
  readonly entryType = input.required<EntryType>();
  readonly includeToggled = output<string>();
  readonly playerLinked = output<ImportPlayerLinked>();
  readonly playerUnlinked = output<ImportPlayerUnlinked>();

  protected nameOf(player: LinkedImportPlayer): string {
    if (player.link.state !== 'linked') return player.raw;
    return `${player.link.player.firstName} ${player.link.player.lastName}`.trim();
  }

  protected recordOf(item: PlayerItem): DBPlayer | LocalDBPlayer | undefined {
    return item.source === undefined ? undefined : this.loader.getPlayer(item.source, item._id);
  }

  protected idOf(player: LinkedImportPlayer): string | undefined {
    if (player.link.state !== 'linked') return undefined;
    const item = player.link.player;
    const record = this.recordOf(item);
    if (item.source === LOCAL_PLAYER_DB) return (record as LocalDBPlayer | undefined)?.memberId;
    return (record as DBPlayer | undefined)?.nationalId ?? item._id;
  }
}
