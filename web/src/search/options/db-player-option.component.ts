import { ChangeDetectionStrategy, Component, computed, input } from '@angular/core';

import type { DbPlayerSearchItem } from '../search-item';

/** A player-database record: first and last name, then the nickname. */
@Component({
  selector: 'app-db-player-option',
  template: `<span class="name">{{ item().data.firstName }} {{ item().data.lastName }}</span>
    @if (nickName(); as nickName) {
      <span class="separator">|</span><span class="nick-name muted">{{ nickName }}</span>
    }`,
  styleUrl: './option-row.css',
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class DbPlayerOptionComponent {
  readonly item = input.required<DbPlayerSearchItem>();
  protected readonly nickName = computed(() => this.item().data.nickName?.trim() ?? '');
}
