import { ChangeDetectionStrategy, Component, input } from '@angular/core';
import { TranslatePipe } from '@ngx-translate/core';

import { IconComponent } from '../../ui-kit/buttons/icon.component';
import { ProgressBarComponent } from '../../ui-kit/content/progress-bar.component';

/** The download of the first synchronisation: a turning sync picture, the title and how far it got. */
@Component({
  selector: 'app-tournament-sync-progress',
  imports: [IconComponent, ProgressBarComponent, TranslatePipe],
  template: `
    <div class="picture"><qor-icon class="arrows" icon="sync" /></div>
    <h2>{{ 'TOURNAMENT_LIST-SYNC_PROGRESS-TITLE' | translate }}</h2>
    <qor-progress-bar [max]="max()" [current]="current()" />
    <p class="text">{{ 'TOURNAMENT_LIST-SYNC_PROGRESS-TEXT' | translate: { current: current(), max: max() } }}</p>
  `,
  styles: `
    :host {
      display: flex;
      flex-direction: column;
      align-items: center;
      gap: 12px;
      padding: 32px;
    }

    .picture {
      display: flex;
      align-items: center;
      justify-content: center;
      width: 72px;
      height: 72px;
      border-radius: 50%;
      background: var(--background-bg-muted, rgba(0, 0, 0, 0.06));
    }

    .arrows {
      font-size: 48px;
      animation: turn 2s linear infinite;
    }

    @keyframes turn {
      to {
        transform: rotate(-360deg);
      }
    }

    h2 {
      margin: 0;
    }

    qor-progress-bar {
      width: 320px;
    }

    .text {
      margin: 0;
      color: var(--foreground-fg-muted);
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class TournamentSyncProgressComponent {
  readonly max = input.required<number>();
  readonly current = input.required<number>();
}
