import { ChangeDetectionStrategy, Component, computed, inject, input } from '@angular/core';

import type { DisplayWidget } from '../../../config/display/qor-display-config';
import { WidgetRegistry } from '../widget-registry';
import { QrCodeComponent } from './qr-code.component';

/** A QR code of the widget's own text, the live results' address when it has none. */
@Component({
  selector: 'display-app-qr-code-widget',
  imports: [QrCodeComponent],
  template: `<display-app-qr-code [content]="content()" [color]="config().options?.['color'] ?? 'default'" />`,
  styles: `
    :host {
      display: block;
      height: 100%;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class QrCodeWidgetComponent {
  readonly config = input.required<DisplayWidget>();

  private readonly fallback = String(
    inject(WidgetRegistry)
      .getById('qr-code')
      ?.options?.find((option) => option.property === 'qrContent')?.default ?? '',
  );
  protected readonly content = computed(() => String(this.config().options?.['qrContent'] || this.fallback));
}
