import { CdkMenu, CdkMenuItem, CdkMenuTrigger } from '@angular/cdk/menu';
import { ChangeDetectionStrategy, Component, computed, inject, input } from '@angular/core';
import { toSignal } from '@angular/core/rxjs-interop';
import { TranslatePipe } from '@ngx-translate/core';
import { of, switchMap } from 'rxjs';

import { TournamentService } from '../data/tournament/tournament.service';
import { LoggerFactory } from '../engine/logging/logger-factory';
import { IconButtonComponent } from '../ui-kit/buttons/icon-button.component';
import { IconComponent } from '../ui-kit/buttons/icon.component';
import { BrowserFullscreenService } from './browser-fullscreen.service';
import { type OverflowMenuItem, overflowMenuItems } from './overflow-menu-items';
import { TOURNAMENT_PRINT } from './tournament-print';

/** The round "more" button of a tournament page's header and its menu. */
@Component({
  selector: 'app-tournament-overflow-menu',
  imports: [CdkMenu, CdkMenuItem, CdkMenuTrigger, IconButtonComponent, IconComponent, TranslatePipe],
  template: `
    <qor-icon-button class="overflow-trigger" icon="more_horiz" size="medium" [cdkMenuTriggerFor]="menu" />
    <ng-template #menu>
      <div cdkMenu class="qor qor-menu tournament-overflow-menu">
        @for (item of items(); track item.label) {
          <button type="button" cdkMenuItem [attr.data-label]="item.label" (cdkMenuItemTriggered)="item.choose()">
            <qor-icon [icon]="item.icon" />
            <span>{{ item.label | translate }}</span>
          </button>
        }
      </div>
    </ng-template>
  `,
  styles: ':host { display: inline-block; }',
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class TournamentOverflowMenuComponent {
  /** Items the page puts first. */
  readonly topItems = input<readonly OverflowMenuItem[]>([]);
  /** Items the page puts after the full-screen item. */
  readonly endItems = input<readonly OverflowMenuItem[]>([]);

  private readonly tournaments = inject(TournamentService);
  private readonly fullscreen = inject(BrowserFullscreenService);
  private readonly print = inject(TOURNAMENT_PRINT, { optional: true });
  private readonly log = LoggerFactory.get('TournamentOverflowMenu');
  private readonly state = toSignal(
    this.tournaments.currentTournamentId$.pipe(
      switchMap((id) => (id ? this.tournaments.streams.tournamentState(id) : of('planned' as const))),
    ),
    { initialValue: 'planned' as const },
  );

  protected readonly items = computed(() => {
    const print = this.print;
    return overflowMenuItems(
      this.state(),
      this.fullscreen.isFullscreen(),
      {
        print: print ? () => print(this.tournaments.tournamentId) : undefined,
        toggleFullscreen: () => this.fullscreen.toggle(),
        endTournament: () => this.endTournament(),
      },
      { top: this.topItems(), end: this.endItems() },
    );
  });

  private async endTournament(): Promise<void> {
    try {
      await this.tournaments.endTournamentWithSideEffects();
    } catch (error: unknown) {
      this.log.error('Error ending tournament', error);
      throw error;
    }
  }
}
