import { ChangeDetectionStrategy, Component, input } from '@angular/core';

import { IconComponent } from '../../ui-kit/buttons/icon.component';
import type { DisciplineSearchItem } from '../search-item';

/** A discipline to choose: checked when chosen, else warned about when incomplete; dimmed when disabled. */
@Component({
  selector: 'app-discipline-option',
  imports: [IconComponent],
  template: `@if (item().data.selected) {
      <qor-icon class="selected" icon="check" />
    } @else if (item().incomplete) {
      <qor-icon class="incomplete" icon="warning" />
    }
    <span class="short-name">[{{ item().data.shortName }}]</span>
    <span class="label">{{ item().data.label ?? item().data.name }}</span>`,
  styleUrl: './option-row.css',
  styles: `
    :host(.disabled) {
      opacity: 0.5;
    }

    .incomplete {
      color: var(--modi-orange);
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
  host: { '[class.disabled]': 'item().disabled' },
})
export class DisciplineOptionComponent {
  readonly item = input.required<DisciplineSearchItem>();
}
