import { ChangeDetectionStrategy, Component, computed, input } from '@angular/core';
import { TranslatePipe } from '@ngx-translate/core';

import type { Group } from '../../engine';

/** The translation of a group's name, else "Group <order + 1>". */
@Component({
  selector: 'qor-group-name',
  imports: [TranslatePipe],
  template: '{{ key().name | translate: key().params }}',
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class GroupNameComponent {
  readonly group = input.required<Pick<Group, 'name' | 'order'>>();

  protected readonly key = computed(() => {
    const { name, order } = this.group();
    return name ? { name, params: {} } : { name: 'COMMON-TOURNAMENT-GROUP_NAME', params: { index: order + 1 } };
  });
}
