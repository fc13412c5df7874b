import { ChangeDetectionStrategy, Component, input, output } from '@angular/core';

import { ButtonComponent } from '../buttons/button.component';

/** One short message at the bottom of the window, with an optional button; placed by `ToastService`. */
@Component({
  selector: 'qor-toast',
  imports: [ButtonComponent],
  template: `
    <span class="text">{{ text() }}</span>
    @if (actionLabel(); as label) {
      <qor-button class="toast-action" appearance="tertiary" color="text" [label]="label" (click)="action.emit()" />
    }
  `,
  styleUrl: './toast.component.css',
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class ToastComponent {
  /** Already translated. */
  readonly text = input('');
  /** Translation key of the button; no button without one. */
  readonly actionLabel = input<string>();
  readonly action = output<void>();
}
