import { Dialog } from '@angular/cdk/dialog';
import { ChangeDetectionStrategy, Component, computed, inject, input } from '@angular/core';
import { toObservable, toSignal } from '@angular/core/rxjs-interop';
import { TranslatePipe } from '@ngx-translate/core';
import { firstValueFrom, of, switchMap } from 'rxjs';

import type { CourtId, TournamentId } from '../../../engine/records/ids';
import type { Reannouncement } from '../../../engine/records/venue';
import { LoggerFactory } from '../../../engine/logging/logger-factory';
import { ButtonComponent } from '../../../ui-kit/buttons/button.component';
import { IconButtonComponent } from '../../../ui-kit/buttons/icon-button.component';
import { ContextMenuService } from '../../../ui-kit/context-menu/context-menu.service';
import { QorDatePipe } from '../../../ui-kit/dates/qor-date.pipe';
import { LongMatchIndicatorDirective } from '../../../ui-kit/match/long-match-indicator.directive';
import { DurationComponent } from '../../../ui-kit/presentation/duration.component';
import { HighlightAnimationDirective } from '../../../ui-kit/presentation/highlight-animation.directive';
import { ToastService } from '../../../ui-kit/toasts/toast.service';
import { TournamentProvider } from '../../../ui-kit/tournament/tournament-provider';
import { AppEntryNameComponent } from '../../entry-name/entry-name.component';
import { withFailureToast } from '../../stages/failure-toast';
import { TournamentManagerAccess } from '../../tournament-manager-access';
import { TournamentStatisticsAccess } from '../../tournament-statistics-access';
import { openResultEntry } from '../result-entry/points-input-dialog.component';
import { ActiveMatchContextMenuContentComponent, type ActiveMatchMenuData } from './active-match-context-menu-content.component';
import type { ActiveMatchSize } from './active-match-size';
import { averageMatchDuration, liveScore, sideReannouncement } from './active-match-values';
import { openChangeMatchModal } from './change-match-modal.component';
import { MatchLabelsComponent } from './match-labels.component';

/**
 * One court with the match on it: who plays and how often they were called, entering its result or its live score,
 * and its time, or announcing it while it waits; a free court offers choosing its next match.
 */
@Component({
  selector: 'app-active-match-row',
  imports: [
    AppEntryNameComponent,
    ButtonComponent,
    DurationComponent,
    HighlightAnimationDirective,
    IconButtonComponent,
    LongMatchIndicatorDirective,
    MatchLabelsComponent,
    QorDatePipe,
    TranslatePipe,
  ],
  template: `
    <span class="highlight" qorHighlightAnimation [startTime]="match()?.startTime ?? null" [duration]="120"></span>
    <span class="court" [class.active]="active()" [class.assigned]="!!court()">{{ court()?.name }}</span>
    @if (match(); as match) {
      <app-match-labels [match]="match" />
    } @else {
      <span class="discipline"></span><span class="round"></span>
    }
    <span class="left">
      @if (match(); as match) {
        @if (match.entries[0]; as left) {
          <app-entry-name [entryId]="left" [match]="match" [numReannouncements]="leftCalls()?.num" align="right" />
        }
        @if (leftCalls(); as calls) {
          <span class="reannounced">{{ 'TOURNAMENT-REANNOUNCEMENT_TAG' | translate: calls }} ➞ {{ calls.time | qorDate: 'time' }}</span>
        }
      }
    </span>
    <span class="centre">
      @if (!match() || planned()) {
        <qor-icon-button class="change-match" icon="sync" size="small" (click)="changeMatch()" />
      } @else if (live()) {
        <button type="button" class="live" (click)="enterResult()">
          {{ score() }} <span class="live-marker">{{ 'COMMON-LIVE' | translate }}</span>
        </button>
      } @else if (active()) {
        <qor-button class="enter-result" appearance="tertiary" label="COMMON-BTN-ENTER_RESULT" (click)="enterResult()" />
      } @else {
        {{ 'COMMON-VS' | translate }}
      }
    </span>
    <span class="right">
      @if (match(); as match) {
        @if (match.entries[1]; as right) {
          <app-entry-name [entryId]="right" [match]="match" [numReannouncements]="rightCalls()?.num" />
        }
        @if (rightCalls(); as calls) {
          <span class="reannounced">{{ 'TOURNAMENT-REANNOUNCEMENT_TAG' | translate: calls }} ➞ {{ calls.time | qorDate: 'time' }}</span>
        }
      }
    </span>
    <button
      type="button"
      class="time"
      [class.planned]="planned()"
      [class.running]="active()"
      (click)="openMenu($event)"
      (contextmenu)="openMenu($event)"
      [qorLongMatchIndicator]="active() ? match()?.startTime : null"
      [averageMatchDuration]="average()"
      [thresholdMinutes]="threshold()"
      [enabled]="indicatorEnabled() && active()"
    >
      @if (active()) {
        <qor-duration class="elapsed" [date]="match()?.startTime" />
      } @else if (planned()) {
        <qor-icon-button class="announce" icon="campaign" [size]="size() === 'tiny' ? 'small' : 'medium'" (click)="announce($event)" />
      }
    </button>
  `,
  styles: `
    :host { position: relative; display: grid; grid-template-columns: 56px 120px 64px 1fr auto 1fr 96px; align-items: center; gap: 8px; padding: 6px 12px; }
    :host(:not(.last)) { border-bottom: 1px solid var(--foreground-fg-lines-outer); }
    :host(.size-small) { padding: 3px 12px; font-size: 14px; }
    :host(.size-tiny) { padding: 0 12px; font-size: 12px; }
    .highlight { position: absolute; inset: 0; pointer-events: none; }
    .court { justify-self: start; min-width: 32px; padding: 2px 8px; border-radius: 6px; text-align: center; }
    .court.assigned { background: var(--foreground-fg-muted-light); }
    .court.active { background: var(--accent-secondary-lightest); }
    .left { display: flex; flex-direction: column; align-items: flex-end; }
    .right { display: flex; flex-direction: column; align-items: flex-start; }
    .reannounced { font-size: 12px; color: var(--foreground-fg-muted); }
    .live { border: 0; border-radius: 6px; padding: 4px 8px; background: none; color: inherit; font: inherit; cursor: pointer; }
    .live-marker { margin-left: 4px; font-size: 11px; text-transform: uppercase; color: var(--accent-secondary); }
    .time { justify-self: end; min-width: 64px; border: 0; border-radius: 6px; background: none; color: inherit; font: inherit; cursor: pointer; }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
  host: { '[class.first]': 'first()', '[class.last]': 'last()', '[class]': '"size-" + size()', '[attr.data-court]': 'court()?.number' },
})
export class ActiveMatchRowComponent {
  readonly tournamentId = input.required<TournamentId>();
  readonly courtId = input.required<CourtId>();
  readonly first = input(false);
  readonly last = input(false);
  readonly size = input<ActiveMatchSize>('normal');

  private readonly streams = inject(TournamentProvider).streams;
  private readonly managerAccess = inject(TournamentManagerAccess);
  private readonly statisticsAccess = inject(TournamentStatisticsAccess, { optional: true });
  private readonly dialog = inject(Dialog);
  private readonly toasts = inject(ToastService);
  private readonly menus = inject(ContextMenuService);
  private readonly log = LoggerFactory.get('ActiveMatchRow');

  private readonly courtId$ = toObservable(this.courtId);
  protected readonly court = toSignal(this.courtId$.pipe(switchMap((id) => this.streams.courtById(id))), {
    initialValue: null,
  });
  private readonly activeMatch = toSignal(
    this.courtId$.pipe(switchMap((id) => this.streams.activeMatchByCourt(this.tournamentId(), id))),
    { initialValue: null },
  );
  private readonly activeMatch$ = toObservable(this.activeMatch);
  protected readonly match = toSignal(
    this.activeMatch$.pipe(switchMap((active) => (active ? this.streams.matchById(active.matchId) : of(null)))),
    { initialValue: null },
  );
  private readonly reannouncements = toSignal(
    this.activeMatch$.pipe(
      switchMap((active) => (active ? this.streams.reannouncementsByMatch(active.matchId) : of([] as Reannouncement[]))),
    ),
    { initialValue: [] as Reannouncement[] },
  );
  private readonly tournament = toSignal(toObservable(this.tournamentId).pipe(switchMap((id) => this.streams.tournament(id))), {
    initialValue: null,
  });
  private readonly statistics = toSignal(this.statisticsAccess ? this.statisticsAccess.statistics.statistics() : of(null), { initialValue: null });

  protected readonly planned = computed(() => {
    const state = this.match()?.state;
    return state === 'open' || state === 'planned';
  });
  protected readonly active = computed(() => !!this.match()?.startTime && this.activeMatch()?.announced === true);
  protected readonly live = computed(() => this.match()?.state === 'running' && this.match()?.isLiveResult === true);
  protected readonly score = computed(() => {
    const match = this.match();
    return match ? liveScore(match) : '';
  });
  protected readonly leftCalls = computed(() => sideReannouncement(this.reannouncements(), this.match()?.entries[0]));
  protected readonly rightCalls = computed(() => sideReannouncement(this.reannouncements(), this.match()?.entries[1]));
  protected readonly average = computed(() => averageMatchDuration(this.statistics(), this.match()));
  protected readonly threshold = computed(() => this.tournament()?.options?.longMatchIndicatorThreshold ?? 0);
  protected readonly indicatorEnabled = computed(() => this.tournament()?.options?.longMatchIndicatorEnabled ?? true);

  protected enterResult(): void {
    openResultEntry(this.dialog, this.match()?._id);
  }

  protected async announce(event: Event): Promise<void> {
    event.stopPropagation();
    const match = this.match();
    if (match) await withFailureToast(this.toasts, () => this.managerAccess.manager.announceMatch(match._id), { log: this.log, message: 'Error announcing match' });
  }

  /** The menu at the pointer, only while the court has a match. */
  protected openMenu(event: MouseEvent): void {
    const active = this.activeMatch();
    if (!active) return;
    const data: ActiveMatchMenuData = { activeMatch: active, courtName: this.court()?.name ?? '' };
    this.menus.openFromEvent(event, { component: ActiveMatchContextMenuContentComponent, data });
  }

  /** Lets the organiser pick the court's next match, and puts the chosen one on the court. */
  protected async changeMatch(): Promise<void> {
    const courtId = this.courtId();
    const matchId = await firstValueFrom(
      openChangeMatchModal(this.dialog, { tournamentId: this.tournamentId(), courtId, matchId: this.match()?._id ?? null }).closed,
      { defaultValue: undefined },
    );
    if (matchId) {
      await withFailureToast(this.toasts, () => this.managerAccess.manager.assignMatch(matchId, courtId), {
        log: this.log,
        message: 'Error assigning match',
      });
    }
  }
}
