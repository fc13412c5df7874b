import { ChangeDetectionStrategy, Component, input } from '@angular/core';
import { TranslatePipe } from '@ngx-translate/core';

import { IconComponent } from '../buttons/icon.component';

export type InfoBoxType = 'info' | 'warn';

/** A full-width notice with an icon and a translated message. */
@Component({
  selector: 'qor-info-box',
  imports: [IconComponent, TranslatePipe],
  template: `<qor-icon [icon]="type() === 'warn' ? 'report_problem' : 'info'" /><span>{{ message() | translate }}</span>`,
  styles: `
    :host {
      display: flex;
      align-items: flex-start;
      gap: 12px;
      box-sizing: border-box;
      width: 100%;
      padding: 12px;
      border: 1px solid var(--accent-secondary);
      border-radius: 8px;
      background: var(--accent-secondary-light);
      font-size: 14px;
    }

    qor-icon {
      font-size: 20px;
      color: var(--accent-secondary);
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
  host: { role: 'note' },
})
export class InfoBoxComponent {
  readonly type = input<InfoBoxType>('info');
  readonly message = input.required<string>();
}
