import { Dialog } from '@angular/cdk/dialog';
import { CdkMenu, CdkMenuItem, CdkMenuTrigger } from '@angular/cdk/menu';
import { ChangeDetectionStrategy, Component, inject, input } from '@angular/core';
import { toObservable, toSignal } from '@angular/core/rxjs-interop';
import { TranslatePipe } from '@ngx-translate/core';
import { firstValueFrom, map, switchMap } from 'rxjs';

import { LoggerFactory } from '../../../engine/logging/logger-factory';
import type { Match } from '../../../engine/records/match';
import { IconButtonComponent } from '../../../ui-kit/buttons/icon-button.component';
import { IconComponent } from '../../../ui-kit/buttons/icon.component';
import { openConfirmationDialog } from '../../../ui-kit/dialogs/confirmation-dialog.component';
import { MatchResultComponent } from '../../../ui-kit/match/match-result.component';
import { ToastService } from '../../../ui-kit/toasts/toast.service';
import { TournamentProvider } from '../../../ui-kit/tournament/tournament-provider';
import { AppEntryNameComponent } from '../../entry-name/entry-name.component';
import { withFailureToast } from '../../stages/failure-toast';
import { TournamentManagerAccess } from '../../tournament-manager-access';
import { openResultEntry } from '../result-entry/points-input-dialog.component';
import { MatchLabelsComponent } from './match-labels.component';

/** A match that is over: its result opens the result dialog, and its menu resets it after asking. */
@Component({
  selector: 'app-previous-matches-row',
  imports: [
    AppEntryNameComponent,
    CdkMenu,
    CdkMenuItem,
    CdkMenuTrigger,
    IconButtonComponent,
    IconComponent,
    MatchLabelsComponent,
    MatchResultComponent,
    TranslatePipe,
  ],
  template: `
    <span class="court" [class.assigned]="!!courtNames()">{{ courtNames() }}</span>
    <app-match-labels [match]="match()" />
    <span class="left">
      @if (match().entries[0]; as left) {
        <app-entry-name [entryId]="left" [match]="match()" align="right" />
      }
    </span>
    <button type="button" class="centre" (click)="enterResult()">
      @if (match().state === 'played') {
        <qor-match-result [encounters]="match().encounters" />
      } @else if (match().state === 'bye') {
        -
      }
    </button>
    <span class="right">
      @if (match().entries[1]; as right) {
        <app-entry-name [entryId]="right" [match]="match()" />
      } @else if (match().state === 'bye') {
        <span class="bye">{{ 'COMMON-BYE' | translate }}</span>
      }
    </span>
    @if (match().state !== 'bye') {
      <qor-icon-button class="more" icon="more_vert" size="small" [cdkMenuTriggerFor]="menu" />
      <ng-template #menu>
        <div cdkMenu class="qor qor-menu previous-match-menu">
          <button type="button" cdkMenuItem class="reset" (cdkMenuItemTriggered)="reset()">
            <qor-icon icon="delete" />
            <span>{{ 'COMMON-BTN-RESET_MATCH' | translate }}</span>
          </button>
        </div>
      </ng-template>
    }
  `,
  styleUrl: './match-list-row.css',
  changeDetection: ChangeDetectionStrategy.OnPush,
  host: { class: 'match-list-row' },
})
export class PreviousMatchesRowComponent {
  readonly match = input.required<Match>();

  private readonly streams = inject(TournamentProvider).streams;
  private readonly managerAccess = inject(TournamentManagerAccess);
  private readonly dialog = inject(Dialog);
  private readonly toasts = inject(ToastService);
  private readonly log = LoggerFactory.get('PreviousMatchesRow');
  protected readonly courtNames = toSignal(
    toObservable(this.match).pipe(
      switchMap((match) => this.streams.courtsByIds(match.courts ?? [])),
      map((courts) => courts.map((court) => court.name).join(',')),
    ),
    { initialValue: '' },
  );

  protected enterResult(): void {
    openResultEntry(this.dialog, this.match()._id);
  }

  /** A reset deletes a result: it asks first. */
  protected async reset(): Promise<void> {
    const confirmed = await firstValueFrom(
      openConfirmationDialog(this.dialog, {
        headline: 'TOURNAMENT-DIALOG_HEADLINE-CONFIRM_RESET_MATCH',
        message: 'TOURNAMENT-DIALOG_MESSAGE-CONFIRM_RESET_MATCH',
        mainButtonLabel: 'TOURNAMENT-DIALOG_BTN-CONFIRM_RESET_MATCH',
      }).closed,
    );
    if (!confirmed) return;
    const id = this.match()._id;
    await withFailureToast(this.toasts, () => this.managerAccess.manager.resetMatch(id), {
      log: this.log,
      message: 'Error resetting match result',
    });
  }
}
