import { Dialog } from '@angular/cdk/dialog';
import { ChangeDetectionStrategy, Component, inject, input } from '@angular/core';
import { toObservable, toSignal } from '@angular/core/rxjs-interop';
import { TranslatePipe } from '@ngx-translate/core';
import { switchMap } from 'rxjs';

import type { Match } from '../../../engine/records/match';
import { TournamentProvider } from '../../../ui-kit/tournament/tournament-provider';
import { AppEntryNameComponent } from '../../entry-name/entry-name.component';
import { openResultEntry } from '../result-entry/points-input-dialog.component';
import { courtNamesOfMatch } from './court-names';
import { MatchLabelsComponent } from './match-labels.component';

/** A match still to play: where it goes, who plays, and its result dialog behind "vs". */
@Component({
  selector: 'app-next-matches-row',
  imports: [AppEntryNameComponent, MatchLabelsComponent, TranslatePipe],
  template: `
    <span class="court" [class.assigned]="!!courtNames()">{{ courtNames() }}</span>
    <app-match-labels [match]="match()" />
    <span class="left">
      @if (match().entries[0]; as left) {
        <app-entry-name [entryId]="left" [match]="match()" align="right" />
      }
    </span>
    <button type="button" class="centre" (click)="enterResult()">{{ 'COMMON-VS' | translate }}</button>
    <span class="right">
      @if (match().entries[1]; as right) {
        <app-entry-name [entryId]="right" [match]="match()" />
      }
    </span>
  `,
  styleUrl: './match-list-row.css',
  changeDetection: ChangeDetectionStrategy.OnPush,
  host: { class: 'match-list-row', '[class.active]': 'match().state === "running"' },
})
export class NextMatchesRowComponent {
  readonly match = input.required<Match>();

  private readonly streams = inject(TournamentProvider).streams;
  private readonly dialog = inject(Dialog);
  protected readonly courtNames = toSignal(toObservable(this.match).pipe(switchMap((match) => courtNamesOfMatch(this.streams, match._id))), {
    initialValue: '',
  });

  protected enterResult(): void {
    openResultEntry(this.dialog, this.match()._id);
  }
}
