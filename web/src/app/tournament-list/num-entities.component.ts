import { ChangeDetectionStrategy, Component, computed, input } from '@angular/core';
import { TranslatePipe } from '@ngx-translate/core';

import type { EntryType } from '../../engine/records/states';
import type { TournamentMeta } from '../../engine/records/tournament-meta';
import { IconComponent } from '../../ui-kit/buttons/icon.component';

const PLAYER_ENTRY_TYPES: readonly EntryType[] = ['single', 'monster_dyp', 'dyp'];

/** How many take part: players where any discipline enters single players, else teams. */
@Component({
  selector: 'qor-num-entities',
  imports: [IconComponent, TranslatePipe],
  template: `
    <span class="count" [class.muted]="meta().numPlayers === 0 && meta().numTeams === 0">
      @if (players()) {
        <qor-icon icon="person" />
        {{ 'COMMON-NUM-PLAYERS' | translate: { num: meta().numPlayers } }}
      } @else {
        <qor-icon icon="group" />
        {{ 'COMMON-NUM-TEAMS' | translate: { num: meta().numTeams } }}
      }
    </span>
  `,
  styles: `
    .count {
      display: inline-flex;
      align-items: center;
      gap: 6px;
    }

    .muted {
      color: var(--foreground-fg-muted);
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class NumEntitiesComponent {
  readonly meta = input.required<Pick<TournamentMeta, 'disciplines' | 'numPlayers' | 'numTeams'>>();

  protected readonly players = computed(() =>
    this.meta().disciplines.some((discipline) => PLAYER_ENTRY_TYPES.includes(discipline.entryType)),
  );
}
