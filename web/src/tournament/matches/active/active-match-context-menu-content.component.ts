import { ChangeDetectionStrategy, Component, inject } from '@angular/core';
import { TranslatePipe } from '@ngx-translate/core';

import { LoggerFactory } from '../../../engine/logging/logger-factory';
import type { ActiveMatch } from '../../../engine/records/venue';
import { IconComponent } from '../../../ui-kit/buttons/icon.component';
import { QOR_CONTEXT_MENU_DATA } from '../../../ui-kit/context-menu/context-menu-data';
import { ContextMenuService } from '../../../ui-kit/context-menu/context-menu.service';
import { ToastService } from '../../../ui-kit/toasts/toast.service';
import { withFailureToast } from '../../stages/failure-toast';
import { TournamentManagerAccess } from '../../tournament-manager-access';

export interface ActiveMatchMenuData {
  readonly activeMatch: ActiveMatch;
  readonly courtName: string;
}

/** The menu of a court's match: announcing it, or taking its announcement back. */
@Component({
  selector: 'app-active-match-context-menu-content',
  imports: [IconComponent, TranslatePipe],
  template: `
    <div class="qor-menu active-match-menu">
      @if (data.courtName) {
        <div class="menu-header">{{ 'COMMON-TOURNAMENT-COURT_NAME' | translate: { name: data.courtName } }}</div>
      }
      @if (data.activeMatch.announced) {
        <button type="button" class="unannounce" (click)="choose('unannounce')">
          <qor-icon icon="campaign" />
          <span>{{ 'TOURNAMENT-CONTEXT_MENU_BTN-UNANNOUNCE' | translate }}</span>
        </button>
      } @else {
        <button type="button" class="announce" (click)="choose('announce')">
          <qor-icon icon="campaign" />
          <span>{{ 'TOURNAMENT-CONTEXT_MENU_BTN-ANNOUNCE' | translate }}</span>
        </button>
      }
    </div>
  `,
  styles: '.menu-header { padding: 4px 12px; font-weight: 600; }',
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class ActiveMatchContextMenuContentComponent {
  protected readonly data = inject<ActiveMatchMenuData>(QOR_CONTEXT_MENU_DATA);
  private readonly managerAccess = inject(TournamentManagerAccess);
  private readonly menus = inject(ContextMenuService);
  private readonly toasts = inject(ToastService);
  private readonly log = LoggerFactory.get('ActiveMatchContextMenu');

  protected async choose(action: 'announce' | 'unannounce'): Promise<void> {
    this.menus.close();
    const { matchId } = this.data.activeMatch;
    const manager = this.managerAccess.manager;
    await withFailureToast(
      this.toasts,
      () => (action === 'announce' ? manager.announceMatch(matchId) : manager.unannounceMatch(matchId)),
      { log: this.log, message: action === 'announce' ? 'Error announcing match' : 'Error unannouncing match' },
    );
  }
}
