import { ChangeDetectionStrategy, Component, computed, input } from '@angular/core';

import type { JsonRecord } from '../../engine/records/json';
import type { Court } from '../../engine/records/venue';

/** The added courts by name. */
@Component({
  selector: 'app-add-courts-change-details',
  template: `
    @for (name of names(); track $index) {
      <div class="line">{{ name }}</div>
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class AddCourtsChangeDetailsComponent {
  readonly change = input.required<JsonRecord>();

  protected readonly names = computed(() => ((this.change()['courts'] as Court[] | undefined) ?? []).map((court) => court.name));
}
