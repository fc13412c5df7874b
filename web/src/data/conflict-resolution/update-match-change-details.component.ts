import { ChangeDetectionStrategy, Component, computed, inject, input } from '@angular/core';

import type { JsonRecord } from '../../engine/records/json';
import type { Match } from '../../engine/records/match';
import { OpenTournamentNames } from './open-tournament-names';

/** The changed match: its sides with the change's points, and the change's state. */
@Component({
  selector: 'app-update-match-change-details',
  template: `
    @for (side of sides(); track $index) {
      <div class="line">
        {{ side.name }}
        @if (side.points !== undefined) {
          <span class="points">{{ side.points }}</span>
        }
      </div>
    }
    @if (state(); as state) {
      <span class="state">{{ state }}</span>
    }
  `,
  styles: `
    .points {
      margin-left: 8px;
      font-weight: 600;
    }

    .state {
      padding: 1px 8px;
      border-radius: 10px;
      font-size: 11px;
      background: var(--background-bg-muted, #ddd);
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class UpdateMatchChangeDetailsComponent {
  readonly change = input.required<JsonRecord>();
  private readonly names = inject(OpenTournamentNames);

  private readonly changed = computed(() => (this.change()['match'] ?? {}) as Partial<Match>);
  protected readonly state = computed(() => this.changed().state);
  protected readonly sides = computed(() => {
    const changed = this.changed();
    const stored = this.names.match(String(this.change()['matchId'] ?? ''));
    const match: Partial<Match> = { ...stored, ...changed };
    return (match.entries ?? []).map((side, index) => ({
      name: this.names.sideName(side) ?? '',
      points: changed.points?.[index],
    }));
  });
}
