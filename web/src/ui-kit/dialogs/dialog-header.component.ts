import { ChangeDetectionStrategy, Component, input, output } from '@angular/core';
import { TranslatePipe } from '@ngx-translate/core';

import { IconButtonComponent } from '../buttons/icon-button.component';

/** A dialog's title bar: the translated title and subtitle, projected content and the close button. */
@Component({
  selector: 'qor-dialog-header',
  imports: [IconButtonComponent, TranslatePipe],
  template: `
    <h2>
      {{ title() | translate }}
      @if (subtitle(); as subtitle) {
        <span class="subtitle">{{ subtitle | translate }}</span>
      }
    </h2>
    <ng-content />
    @if (closeButtonVisible()) {
      <qor-icon-button class="close" icon="close" size="medium" (click)="close.emit()" />
    }
  `,
  styles: `
    :host {
      display: flex;
      flex: none;
      align-items: center;
      gap: 12px;
      box-sizing: border-box;
      height: 56px;
      padding: 0 12px 0 16px;
      border-bottom: 1px solid var(--foreground-fg-lines);
    }

    h2 {
      flex: 1;
      margin: 0;
      overflow: hidden;
      text-overflow: ellipsis;
      white-space: nowrap;
    }

    .subtitle {
      margin-left: 8px;
      font-size: 14px;
      font-weight: 400;
      color: var(--foreground-fg-muted);
    }

    :host-context(.info) {
      height: auto;
      padding: 0;
      border-bottom: none;
    }

    :host-context(.info) .close {
      position: absolute;
      top: 8px;
      right: 8px;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class DialogHeaderComponent {
  /** Translation key. */
  readonly title = input.required<string>();
  /** Translation key. */
  readonly subtitle = input<string>();
  readonly closeButtonVisible = input(true);

  readonly close = output<void>();
}
