import { ChangeDetectionStrategy, Component, computed, input } from '@angular/core';

import { LoggerFactory } from '../../../engine/logging/logger-factory';
import { selectableColor } from '../theme-colors';
import { type QrCodePicture, qrCodePicture } from './qr-code-path';

const log = LoggerFactory.get('QrCode');

/** A text as a QR code filling its box: light parts in the background colour, dark ones in the chosen colour. */
@Component({
  selector: 'display-app-qr-code',
  template: `
    @if (picture(); as picture) {
      <svg [attr.viewBox]="'0 0 ' + picture.size + ' ' + picture.size" shape-rendering="crispEdges">
        <rect class="light" [attr.width]="picture.size" [attr.height]="picture.size" />
        <path class="dark" [attr.d]="picture.path" [style.fill]="darkColor()" />
      </svg>
    }
  `,
  styles: `
    :host {
      display: block;
      height: 100%;
    }

    svg {
      display: block;
      width: 100%;
      height: 100%;
    }

    .light {
      fill: var(--color-external-background);
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class QrCodeComponent {
  /** Nothing is drawn for the empty text. */
  readonly content = input.required<string>();
  readonly color = input<unknown>('default');

  protected readonly darkColor = computed(() => selectableColor(this.color()));
  protected readonly picture = computed<QrCodePicture | undefined>(() => {
    const content = this.content();
    if (!content) return undefined;
    try {
      return qrCodePicture(content);
    } catch (error) {
      log.error('Error generating QR code', error);
      return undefined;
    }
  });
}
