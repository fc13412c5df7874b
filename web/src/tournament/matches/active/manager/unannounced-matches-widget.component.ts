import { ChangeDetectionStrategy, Component, inject, input } from '@angular/core';
import { toObservable, toSignal } from '@angular/core/rxjs-interop';
import { TranslatePipe } from '@ngx-translate/core';
import { combineLatest, map, of, switchMap } from 'rxjs';

import { TournamentService } from '../../../../data/tournament/tournament.service';
import type { TournamentId } from '../../../../engine/records/ids';
import type { Match } from '../../../../engine/records/match';
import { LoggerFactory } from '../../../../engine/logging/logger-factory';
import { ButtonComponent } from '../../../../ui-kit/buttons/button.component';
import { SidebarAccordionComponent } from '../../../../ui-kit/layout/sidebar-accordion.component';
import { ToastService } from '../../../../ui-kit/toasts/toast.service';
import { AppEntryNameComponent } from '../../../entry-name/entry-name.component';
import { withFailureToast } from '../../../stages/failure-toast';
import { unannouncedByCourt } from './unannounced-matches';

/** The matches waiting on their courts for an announcement, and announcing them all at once. */
@Component({
  selector: 'app-unannounced-matches-widget',
  imports: [AppEntryNameComponent, ButtonComponent, SidebarAccordionComponent, TranslatePipe],
  template: `
    @if (rows().length > 0) {
      <qor-sidebar-accordion headline="TOURNAMENT-MANAGER_HEADLINE-UNANNOUNCED_MATCHES">
        <qor-button class="announce-all" label="TOURNAMENT-MANAGER_BUTTON-ANNOUNCE_ALL_MATCHES" (click)="announceAll()" />
        @for (row of rows(); track row.activeMatch.matchId) {
          <div class="unannounced" [attr.data-court]="row.court?.number">
            <span class="court">{{ 'COMMON-TOURNAMENT-COURT_NAME' | translate: { name: row.court?.name ?? '' } }}:</span>
            @if (row.match?.entries?.[0]; as left) {
              <app-entry-name [entryId]="left" [interactive]="false" />
            }
            <span class="vs">{{ 'COMMON-VS' | translate }}</span>
            @if (row.match?.entries?.[1]; as right) {
              <app-entry-name [entryId]="right" [interactive]="false" />
            }
          </div>
        }
      </qor-sidebar-accordion>
    }
  `,
  styles: `
    qor-button { display: block; margin: 4px 8px 8px; }
    .unannounced { display: flex; flex-wrap: wrap; gap: 4px; padding: 4px 8px; font-size: 14px; }
    .court { font-weight: 600; }
    .vs { color: var(--foreground-fg-muted); }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class UnannouncedMatchesWidgetComponent {
  readonly tournamentId = input.required<TournamentId>();

  private readonly tournaments = inject(TournamentService);
  private readonly toasts = inject(ToastService);
  private readonly log = LoggerFactory.get('UnannouncedMatchesWidget');
  private readonly streams = this.tournaments.streams;

  protected readonly rows = toSignal(
    toObservable(this.tournamentId).pipe(
      switchMap((id) => combineLatest([this.streams.unannouncedActiveMatches(id), this.streams.courtsByTournament(id)])),
      switchMap(([active, courts]) => {
        const rows = unannouncedByCourt(active, courts);
        const matches = rows.length ? this.streams.matchesByIds(rows.map((row) => row.activeMatch.matchId)) : of([] as Match[]);
        return matches.pipe(map((found) => rows.map((row) => ({ ...row, match: found.find((match) => match._id === row.activeMatch.matchId) }))));
      }),
    ),
    { initialValue: [] },
  );

  protected announceAll(): Promise<void> {
    return withFailureToast(this.toasts, () => this.tournaments.manager.announceAllMatches(), {
      log: this.log,
      message: 'Error announcing all matches',
    });
  }
}
