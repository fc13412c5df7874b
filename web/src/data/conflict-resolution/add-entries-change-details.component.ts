import { ChangeDetectionStrategy, Component, computed, inject, input } from '@angular/core';

import type { Entry } from '../../engine/records/entries';
import type { JsonRecord } from '../../engine/records/json';
import { OpenTournamentNames } from './open-tournament-names';

const NO_PARTNER = 'N.N.';

/** The added entries, one line each; a team's line is left out, its players have their own. */
@Component({
  selector: 'app-add-entries-change-details',
  template: `
    @for (line of lines(); track $index) {
      <div class="line">{{ line }}</div>
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class AddEntriesChangeDetailsComponent {
  readonly change = input.required<JsonRecord>();
  private readonly names = inject(OpenTournamentNames);

  protected readonly lines = computed(() =>
    ((this.change()['entries'] as Entry[] | undefined) ?? []).flatMap((entry) => {
      if (entry.type === 'team') return [];
      if (entry.type === 'pre-registration-no-partner') return [NO_PARTNER];
      if (entry.type === 'player' && !entry.name) return [this.names.playerName(entry)];
      return [entry.name ?? ''];
    }),
  );
}
