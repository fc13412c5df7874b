import { ChangeDetectionStrategy, Component, input } from '@angular/core';

import type { PreRegistrationEntrySearchItem } from '../search-item';

/** A pre-registered entry, by its search text. */
@Component({
  selector: 'app-pre-registration-entry-option',
  template: '{{ item().searchText }}',
  styleUrl: './option-row.css',
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class PreRegistrationEntryOptionComponent {
  readonly item = input.required<PreRegistrationEntrySearchItem>();
}
