import { ChangeDetectionStrategy, Component, inject, input } from '@angular/core';
import { toObservable, toSignal } from '@angular/core/rxjs-interop';
import { TranslatePipe } from '@ngx-translate/core';
import { switchMap } from 'rxjs';

import { TournamentService } from '../../../../data/tournament/tournament.service';
import type { TournamentId } from '../../../../engine/records/ids';
import type { Reannouncement } from '../../../../engine/records/venue';
import { LoggerFactory } from '../../../../engine/logging/logger-factory';
import { ButtonComponent } from '../../../../ui-kit/buttons/button.component';
import { QorDatePipe } from '../../../../ui-kit/dates/qor-date.pipe';
import { SidebarAccordionComponent } from '../../../../ui-kit/layout/sidebar-accordion.component';
import { ToastService } from '../../../../ui-kit/toasts/toast.service';
import { AppEntryNameComponent } from '../../../entry-name/entry-name.component';
import { withFailureToast } from '../../../stages/failure-toast';
import { ReannouncementCourtComponent } from './reannouncement-court.component';

/** The entries called again to their courts: each call with its time, calling once more, and clearing the calls. */
@Component({
  selector: 'app-reannouncement-widget',
  imports: [AppEntryNameComponent, ButtonComponent, QorDatePipe, ReannouncementCourtComponent, SidebarAccordionComponent, TranslatePipe],
  template: `
    @if (records().length > 0) {
      <qor-sidebar-accordion headline="TOURNAMENT-MANAGER_HEADLINE-REANNOUNCEMENTS">
        @for (record of records(); track record._id) {
          <div class="reannouncement">
            <div class="who">
              <span><app-reannouncement-court [matchId]="record.matchId" />:</span>
              <app-entry-name [entryId]="record.entryId" [interactive]="false" />
            </div>
            <ul>
              @for (call of record.reannouncements; track $index) {
                <li>{{ 'TOURNAMENT-REANNOUNCEMENT_TAG' | translate: { num: $index + 1 } }} {{ call.time | qorDate: 'time' }}</li>
              }
            </ul>
            <div class="actions">
              <qor-button
                class="reannounce"
                [label]="'TOURNAMENT-REANNOUNCEMENT_TAG' | translate: { num: record.reannouncements.length + 1 }"
                (click)="reannounce(record)"
              />
              <qor-button class="clear" appearance="tertiary" label="COMMON-BTN-CLEAR" (click)="clear(record)" />
            </div>
          </div>
        }
      </qor-sidebar-accordion>
    }
  `,
  styles: `
    .reannouncement { padding: 4px 8px 8px; font-size: 14px; }
    .who { display: flex; flex-wrap: wrap; gap: 4px; font-weight: 600; }
    ul { margin: 4px 0; padding-left: 16px; color: var(--foreground-fg-muted); }
    .actions { display: flex; gap: 8px; }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class ReannouncementWidgetComponent {
  readonly tournamentId = input.required<TournamentId>();

  private readonly tournaments = inject(TournamentService);
  private readonly toasts = inject(ToastService);
  private readonly log = LoggerFactory.get('ReannouncementWidget');
  protected readonly records = toSignal(toObservable(this.tournamentId).pipe(switchMap((id) => this.tournaments.streams.reannoucements(id))), {
    initialValue: [] as Reannouncement[],
  });

  protected reannounce(record: Reannouncement): Promise<void> {
    return withFailureToast(this.toasts, () => this.tournaments.manager.reannounce(record.entryId, record.matchId), {
      log: this.log,
      message: 'Error reannouncing entry',
    });
  }

  protected clear(record: Reannouncement): Promise<void> {
    return withFailureToast(this.toasts, () => this.tournaments.manager.clearReannouncements(record.entryId, record.matchId), {
      log: this.log,
      message: 'Error clearing reannouncements',
    });
  }
}
