import { ChangeDetectionStrategy, Component, computed, inject, input } from '@angular/core';

import type { JsonRecord } from '../../engine/records/json';
import { OpenTournamentNames } from './open-tournament-names';

/** The paused or resumed entry by name. */
@Component({
  selector: 'app-pause-entry-change-details',
  template: `<div class="line">{{ name() }}</div>`,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class PauseEntryChangeDetailsComponent {
  readonly change = input.required<JsonRecord>();
  private readonly names = inject(OpenTournamentNames);

  protected readonly name = computed(() => {
    const entryId = String(this.change()['entryId'] ?? '');
    return this.names.entryName(entryId) ?? entryId;
  });
}
