import { Dialog } from '@angular/cdk/dialog';
import {
  afterNextRender,
  ChangeDetectionStrategy,
  Component,
  computed,
  ElementRef,
  inject,
  Injector,
  input,
  signal,
  viewChild,
} from '@angular/core';
import { toObservable, toSignal } from '@angular/core/rxjs-interop';
import { TranslatePipe } from '@ngx-translate/core';
import { firstValueFrom, switchMap } from 'rxjs';

import type { Court, Match } from '../../engine';
import { IconButtonComponent } from '../../ui-kit/buttons/icon-button.component';
import { IconComponent } from '../../ui-kit/buttons/icon.component';
import { openConfirmationDialog } from '../../ui-kit/dialogs/confirmation-dialog.component';
import { MatchResultComponent } from '../../ui-kit/match/match-result.component';
import { ToastService } from '../../ui-kit/toasts/toast.service';
import { EntryNameService } from '../../ui-kit/tournament/entry-name.service';
import { matchComplete, matchResultEditable } from '../../ui-kit/tournament/match-predicates';
import { TournamentProvider } from '../../ui-kit/tournament/tournament-provider';
import { openResultEntry } from '../matches/result-entry/points-input-dialog.component';
import { TournamentManagerAccess } from '../tournament-manager-access';
import { withFailureToast } from './failure-toast';

const SLIDE = { duration: 250, easing: 'cubic-bezier(.645, .045, .355, 1)', fill: 'forwards' } as const;

/**
 * One match of a round: its court, both sides and the result or the way to enter it between them; a menu sliding in
 * from the right pauses, resumes or resets the match.
 */
@Component({
  selector: 'app-match-row',
  imports: [IconButtonComponent, IconComponent, MatchResultComponent, TranslatePipe],
  template: `
    <div #content class="content">
      <span class="court" [class.running]="match().state === 'running'">
        @if (courtNames(); as names) {
          <svg class="court-tag" viewBox="0 0 64 48" width="64" height="48" aria-hidden="true">
            <path d="M 0 8 Q 0 0 8 0 H 48 L 64 24 L 48 48 H 8 Q 0 48 0 40 Z" />
          </svg>
          <span class="court-names">{{ names }}</span>
        }
        @if (match().state === 'paused') {
          <qor-icon class="paused" icon="pause_circle" />
        }
      </span>
      <span class="side left">{{ left() }}</span>
      <button type="button" class="centre" [disabled]="!editable()" (click)="enterResult()">
        @switch (match().state) {
          @case ('played') {
            <qor-match-result [encounters]="match().encounters" />
          }
          @case ('running') {
            {{ 'COMMON-BTN-ENTER_RESULT' | translate }}
          }
          @case ('bye') {
            -
          }
          @case ('skipped') {
            <!-- nothing to enter -->
          }
          @case ('incomplete') {
            <!-- an entry still missing -->
          }
          @default {
            {{ 'COMMON-VS' | translate }}
          }
        }
      </button>
      <span class="side right">
        @if (match().state === 'bye' && !match().entries[1]) {
          <span class="bye">{{ 'COMMON-BYE' | translate }}</span>
        } @else {
          {{ right() }}
        }
      </span>
      @if (!menuShown()) {
        <qor-icon-button class="settings" icon="more_horiz" size="small" (click)="openMenu()" />
      }
    </div>
    @if (menuShown()) {
      <div #menu class="menu">
        @if (pausable()) {
          <qor-icon-button class="deactivate" icon="pause_circle" size="small" [attr.title]="'COMMON-BTN-DEACTIVATE' | translate" (click)="pause()" />
        }
        @if (match().state === 'paused') {
          <qor-icon-button class="activate" icon="play_circle" size="small" [attr.title]="'COMMON-BTN-ACTIVATE' | translate" (click)="resume()" />
        }
        <qor-icon-button class="reset" icon="delete" size="small" [attr.title]="'COMMON-BTN-RESET_MATCH' | translate" (click)="reset()" />
        <qor-icon-button class="close" icon="close" size="small" (click)="closeMenu()" />
      </div>
    }
  `,
  styles: `
    :host {
      position: relative;
      display: block;
      height: 48px;
      overflow: hidden;
      border-bottom: 1px solid var(--border-default, #ddd);
    }
    :host(.last-row) {
      border-bottom: none;
    }
    :host(.paused) .content {
      opacity: 0.5;
    }
    .content {
      display: flex;
      align-items: center;
      gap: 12px;
      height: 100%;
    }
    .court {
      position: relative;
      flex: 0 0 65px;
      height: 48px;
      fill: var(--border-default, #ddd);
    }
    .court.running {
      fill: var(--accent-secondary, #3a7);
    }
    .court-tag {
      position: absolute;
      inset: 0;
    }
    .court-names {
      position: absolute;
      inset: 0 16px 0 6px;
      display: flex;
      align-items: center;
      overflow: hidden;
      font-size: 12px;
      white-space: nowrap;
    }
    .paused {
      position: absolute;
      inset: 12px 20px;
    }
    .side {
      flex: 1 1 0;
      min-width: 0;
      overflow: hidden;
      text-overflow: ellipsis;
      white-space: nowrap;
    }
    .left {
      text-align: right;
    }
    .bye {
      color: var(--foreground-fg-muted, #888);
    }
    .centre {
      flex: 0 0 140px;
      height: 100%;
      border: 0;
      background: none;
      color: inherit;
      font: inherit;
      cursor: pointer;
    }
    .centre:disabled {
      cursor: default;
    }
    .settings {
      visibility: hidden;
    }
    :host(:hover) .settings {
      visibility: visible;
    }
    .menu {
      position: absolute;
      top: 0;
      left: 100%;
      display: flex;
      align-items: center;
      gap: 4px;
      height: 100%;
      padding: 0 8px;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
  host: {
    class: 'match-row',
    '[class]': 'match().state',
    '[class.last-row]': 'lastRow()',
  },
})
export class MatchRowComponent {
  readonly match = input.required<Match>();
  readonly lastRow = input(false);

  private readonly dialog = inject(Dialog);
  private readonly names = inject(EntryNameService);
  private readonly streams = inject(TournamentProvider).streams;
  private readonly managerAccess = inject(TournamentManagerAccess);
  private readonly toasts = inject(ToastService);
  private readonly injector = inject(Injector);
  private readonly content = viewChild.required<ElementRef<HTMLElement>>('content');
  private readonly menu = viewChild<ElementRef<HTMLElement>>('menu');

  protected readonly menuShown = signal(false);
  private readonly match$ = toObservable(this.match);
  protected readonly left = toSignal(this.match$.pipe(switchMap((match) => this.names.getStringFromIds(match.entries[0]))), {
    initialValue: '',
  });
  protected readonly right = toSignal(this.match$.pipe(switchMap((match) => this.names.getStringFromIds(match.entries[1]))), {
    initialValue: '',
  });
  private readonly courts = toSignal(this.match$.pipe(switchMap((match) => this.streams.courtsByMatch(match._id))), {
    initialValue: [] as Court[],
  });
  /** The courts of a match on its way to or on them. */
  protected readonly courtNames = computed(() => {
    const state = this.match().state;
    if ((state !== 'running' && state !== 'planned') || this.courts().length === 0) return '';
    return this.courts()
      .map((court) => court.name)
      .join(',');
  });
  protected readonly editable = computed(() => matchResultEditable(this.match().state) && matchComplete(this.match()));
  protected readonly pausable = computed(() => !['played', 'bye', 'paused'].includes(this.match().state));

  protected enterResult(): void {
    if (this.editable()) openResultEntry(this.dialog, this.match()._id);
  }

  /** Shows the menu and slides the row left by its width once it is drawn. */
  protected openMenu(): void {
    this.menuShown.set(true);
    afterNextRender(
      () => {
        const width = this.menu()?.nativeElement.getBoundingClientRect().width ?? 0;
        void this.slide([0, -width]);
      },
      { injector: this.injector },
    );
  }

  /** Slides the row back, then hides the menu. */
  protected async closeMenu(): Promise<void> {
    const width = this.menu()?.nativeElement.getBoundingClientRect().width ?? 0;
    await this.slide([-width, 0]);
    this.menuShown.set(false);
  }

  protected async pause(): Promise<void> {
    await this.closeMenu();
    await withFailureToast(this.toasts, () => this.managerAccess.manager.pauseMatch(this.match()._id));
  }

  protected async resume(): Promise<void> {
    await this.closeMenu();
    await withFailureToast(this.toasts, () => this.managerAccess.manager.resumeMatch(this.match()._id));
  }

  /** A reset deletes a result: it asks first. */
  protected async reset(): Promise<void> {
    await this.closeMenu();
    const confirmed = await firstValueFrom(
      openConfirmationDialog(this.dialog, {
        headline: 'TOURNAMENT-DIALOG_HEADLINE-CONFIRM_RESET_MATCH',
        message: 'TOURNAMENT-DIALOG_MESSAGE-CONFIRM_RESET_MATCH',
        mainButtonLabel: 'TOURNAMENT-DIALOG_BTN-CONFIRM_RESET_MATCH',
      }).closed,
    );
    if (confirmed) await withFailureToast(this.toasts, () => this.managerAccess.manager.resetMatch(this.match()._id));
  }

  private async slide([from, to]: [number, number]): Promise<void> {
    const keyframes = [{ transform: `translateX(${from}px)` }, { transform: `translateX(${to}px)` }];
    for (const element of [this.content().nativeElement, this.menu()?.nativeElement]) {
      // Without the Web Animations API (a test's document) the row simply jumps.
      if (!element?.animate) continue;
      element.animate(keyframes, SLIDE);
    }
    await new Promise((resolve) => setTimeout(resolve, SLIDE.duration));
  }
}
