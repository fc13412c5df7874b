import { ChangeDetectionStrategy, Component, input } from '@angular/core';

import { IconComponent } from '../../ui-kit/buttons/icon.component';
import type { PlayerNameSearchItem } from '../search-item';

/** A name: first and last name, marked when it belongs to no player database. */
@Component({
  selector: 'app-player-name-option',
  imports: [IconComponent],
  template: `<span class="name">{{ item().data.firstName }} {{ item().data.lastName }}</span>
    @if (item().showDbIcon) {
      <qor-icon class="no-database muted" icon="link_off" />
    }`,
  styleUrl: './option-row.css',
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class PlayerNameOptionComponent {
  readonly item = input.required<PlayerNameSearchItem>();
}
