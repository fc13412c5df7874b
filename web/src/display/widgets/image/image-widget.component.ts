import { ChangeDetectionStrategy, Component, computed, input } from '@angular/core';

import type { DisplayAttachment, DisplayTheme, DisplayWidget } from '../../../config/display/qor-display-config';
import { attachmentSource } from './attachment-source';

/** The widget's image for the theme's background, fitted into its cell. */
@Component({
  selector: 'display-app-image-widget',
  template: `
    @if (source(); as src) {
      <img [src]="src" alt="" />
    }
  `,
  styles: `
    :host {
      display: block;
      height: 100%;
    }

    img {
      display: block;
      width: 100%;
      height: 100%;
      object-fit: contain;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class ImageWidgetComponent {
  readonly config = input.required<DisplayWidget>();
  readonly theme = input<DisplayTheme>();
  readonly attachments = input<Record<string, DisplayAttachment>>();

  protected readonly source = computed(() => {
    const options = this.config().options ?? {};
    const name = options[this.theme()?.dark ? 'imageDataDarkBg' : 'imageDataLightBg'];
    const attachment = typeof name === 'string' ? this.attachments()?.[name] : undefined;
    if (attachment) return attachmentSource(attachment);
    return typeof options['url'] === 'string' && options['url'] ? options['url'] : undefined;
  });
}
