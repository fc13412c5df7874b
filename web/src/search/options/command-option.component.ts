import { ChangeDetectionStrategy, Component, input } from '@angular/core';
import { TranslatePipe } from '@ngx-translate/core';

import { IconComponent } from '../../ui-kit/buttons/icon.component';
import type { CommandSearchItem } from '../search-item';

/** A command: its icon and label, with the item's extra classes. */
@Component({
  selector: 'app-command-option',
  imports: [IconComponent, TranslatePipe],
  template: `<qor-icon [icon]="item().data.icon" /><span class="label">{{ item().data.label | translate }}</span>`,
  styleUrl: './option-row.css',
  styles: `
    :host(.muted) {
      color: var(--foreground-fg-muted);
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
  host: { '[class]': 'item().data.classes?.join(" ") ?? ""' },
})
export class CommandOptionComponent {
  readonly item = input.required<CommandSearchItem>();
}
