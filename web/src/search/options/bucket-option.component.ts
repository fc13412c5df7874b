import { ChangeDetectionStrategy, Component, input } from '@angular/core';

import { BucketBadgeComponent } from '../../ui-kit/badges/bucket-badge.component';
import type { BucketSearchItem } from '../search-item';

/** A bucket to choose: its badge (an empty square for none) and its text. */
@Component({
  selector: 'app-bucket-option',
  imports: [BucketBadgeComponent],
  template: `@if (item().data.bucket; as bucket) {
      <qor-bucket-badge [color]="bucket.color" [code]="bucket.code" />
    } @else {
      <span class="no-bucket"></span>
    }
    <span class="label">{{ item().searchText }}</span>`,
  styleUrl: './option-row.css',
  styles: `
    .no-bucket {
      box-sizing: border-box;
      width: 21px;
      height: 21px;
      flex-shrink: 0;
      border: 1px solid var(--foreground-fg-muted-light);
      border-radius: 4px;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class BucketOptionComponent {
  readonly item = input.required<BucketSearchItem>();
}
