import { ChangeDetectionStrategy, Component, input } from '@angular/core';

import type { DisplayGeneralConfig, DisplayWidget } from '../../../config/display/qor-display-config';
import { QrCodeComponent } from './qr-code.component';

/** A QR code of the tournament's public result page; an empty cell while the tournament has none. */
@Component({
  selector: 'display-app-result-page-qr-code-widget',
  imports: [QrCodeComponent],
  template: `<display-app-qr-code
    [content]="generalConfig()?.resultPageUrl ?? ''"
    [color]="config().options?.['color'] ?? 'default'"
  />`,
  styles: `
    :host {
      display: block;
      height: 100%;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class ResultPageQrCodeWidgetComponent {
  readonly config = input.required<DisplayWidget>();
  readonly generalConfig = input<DisplayGeneralConfig>();
}
