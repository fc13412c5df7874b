import { Dialog } from '@angular/cdk/dialog';
import { ChangeDetectionStrategy, Component, computed, inject, input } from '@angular/core';
import { toObservable, toSignal } from '@angular/core/rxjs-interop';
import { TranslatePipe } from '@ngx-translate/core';
import { filter, switchMap } from 'rxjs';

import type { MatchId } from '../../../engine/records/ids';
import { DurationComponent } from '../../../ui-kit/presentation/duration.component';
import { TournamentProvider } from '../../../ui-kit/tournament/tournament-provider';
import { AppEntryNameComponent } from '../../entry-name/entry-name.component';
import { openResultEntry } from '../result-entry/points-input-dialog.component';
import { courtNamesOfMatch } from './court-names';
import { MatchLabelsComponent } from './match-labels.component';

/** A match shown for what it is, away from its court: where, which, who, and how long it took. */
@Component({
  selector: 'app-passive-match-row',
  imports: [AppEntryNameComponent, DurationComponent, MatchLabelsComponent, TranslatePipe],
  template: `
    @if (match(); as match) {
      <span class="court" [class.assigned]="!!courtNames()">{{ courtNames() }}</span>
      <app-match-labels [match]="match" />
      <span class="left">
        @if (match.entries[0]; as left) {
          <app-entry-name [entryId]="left" [match]="match" [interactive]="!nonInteractive()" align="right" />
        }
      </span>
      @if (resultOpen()) {
        <button type="button" class="centre" (click)="enterResult()">{{ 'COMMON-BTN-ENTER_RESULT' | translate }}</button>
      } @else {
        <span class="centre">{{ 'COMMON-VS' | translate }}</span>
      }
      <span class="right">
        @if (match.entries[1]; as right) {
          <app-entry-name [entryId]="right" [match]="match" [interactive]="!nonInteractive()" />
        }
      </span>
      @if (showTime()) {
        <span class="time">
          @if (match.state === 'played') {
            <qor-duration [date]="match.startTime" />
          }
        </span>
      }
    }
  `,
  styleUrl: './match-list-row.css',
  changeDetection: ChangeDetectionStrategy.OnPush,
  host: { class: 'match-list-row', '[attr.data-match]': 'matchId()' },
})
export class PassiveMatchRowComponent {
  readonly matchId = input.required<MatchId>();
  readonly showTime = input(true);
  readonly nonInteractive = input(false);

  private readonly streams = inject(TournamentProvider).streams;
  private readonly dialog = inject(Dialog);
  private readonly matchId$ = toObservable(this.matchId);
  protected readonly match = toSignal(this.matchId$.pipe(switchMap((id) => this.streams.matchById(id)), filter(Boolean)), {
    initialValue: null,
  });
  protected readonly courtNames = toSignal(this.matchId$.pipe(switchMap((id) => courtNamesOfMatch(this.streams, id))), {
    initialValue: '',
  });
  protected readonly resultOpen = computed(() => !this.nonInteractive() && this.match()?.state !== 'played');

  protected enterResult(): void {
    openResultEntry(this.dialog, this.matchId());
  }
}
