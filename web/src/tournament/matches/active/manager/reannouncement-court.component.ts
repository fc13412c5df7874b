import { ChangeDetectionStrategy, Component, inject, input } from '@angular/core';
import { toObservable, toSignal } from '@angular/core/rxjs-interop';
import { TranslatePipe } from '@ngx-translate/core';
import { switchMap } from 'rxjs';

import { TournamentService } from '../../../../data/tournament/tournament.service';
import type { MatchId } from '../../../../engine/records/ids';
import { courtNamesOfMatch } from '../court-names';

/** "Table <names>" of the courts a match is on. */
@Component({
  selector: 'app-reannouncement-court',
  imports: [TranslatePipe],
  template: `{{ 'COMMON-TOURNAMENT-COURT_NAME' | translate: { name: names() } }}`,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class ReannouncementCourtComponent {
  readonly matchId = input.required<MatchId>();

  private readonly streams = inject(TournamentService).streams;
  protected readonly names = toSignal(toObservable(this.matchId).pipe(switchMap((id) => courtNamesOfMatch(this.streams, id))), {
    initialValue: '',
  });
}
