import { ChangeDetectionStrategy, Component, computed, inject, input } from '@angular/core';
import { TranslateService } from '@ngx-translate/core';

import type { JsonRecord } from '../../engine/records/json';
import { OpenTournamentNames } from './open-tournament-names';

/** One row per announced or withdrawn match: its sides, else its id. */
@Component({
  selector: 'app-announce-matches-change-details',
  template: `
    @for (row of rows(); track $index) {
      <div class="line">{{ row }}</div>
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class AnnounceMatchesChangeDetailsComponent {
  readonly change = input.required<JsonRecord>();
  private readonly names = inject(OpenTournamentNames);
  private readonly translate = inject(TranslateService);

  protected readonly rows = computed(() => {
    const versus = ` ${this.translate.instant('COMMON-VS') as string} `;
    return ((this.change()['matchIds'] as string[] | undefined) ?? []).map((matchId) => {
      const match = this.names.match(matchId);
      if (!match) return '#unknown';
      const sides = match.entries.map((side) => this.names.sideName(side)).filter((name) => name !== undefined);
      return sides.length === 0 ? `#${matchId}` : sides.join(versus);
    });
  });
}
