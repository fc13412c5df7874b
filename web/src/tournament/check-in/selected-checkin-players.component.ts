import { ChangeDetectionStrategy, Component, computed, input } from '@angular/core';
import { TranslatePipe } from '@ngx-translate/core';

import type { PlayerItem } from '../../data/players/player-item';
import { IconComponent } from '../../ui-kit/buttons/icon.component';
import { SelectedCheckInDbPlayerComponent } from './selected-checkin-db-player.component';

const GAP_PX = 12;

/** The players chosen so far as cards, and a dotted place for the next one while the team is short. */
@Component({
  selector: 'app-selected-checkin-players',
  imports: [IconComponent, SelectedCheckInDbPlayerComponent, TranslatePipe],
  template: `
    @for (player of players(); track $index) {
      <app-selected-checkin-db-player class="card" [style.width]="width()" [selection]="player" />
    }
    @if (players().length < playersPerTeam()) {
      <div class="card placeholder" [style.width]="width()">
        <qor-icon icon="info" />
        <span class="text">{{ 'CHECK_IN-PLAYERS_PLACEHOLDER' | translate: { player: players().length + 1 } }}</span>
      </div>
    }
  `,
  styles: `
    :host {
      display: flex;
      gap: ${GAP_PX}px;
    }

    .card {
      box-sizing: border-box;
      height: 101px;
    }

    .placeholder {
      display: flex;
      align-items: center;
      justify-content: center;
      gap: 8px;
      border: 2px dotted var(--foreground-fg-muted-light, #bbb);
      border-radius: 8px;
      color: var(--foreground-fg-muted, #777);
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class SelectedCheckInPlayersComponent {
  readonly players = input.required<readonly PlayerItem[]>();
  readonly playersPerTeam = input.required<number>();
  protected readonly width = computed(() => {
    const n = Math.max(this.playersPerTeam(), 1);
    return `calc((100% - ${(n - 1) * GAP_PX}px) / ${n})`;
  });
}
