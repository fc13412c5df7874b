import { Dialog } from '@angular/cdk/dialog';
import { ChangeDetectionStrategy, Component, computed, inject, Injector, model } from '@angular/core';

import { attachmentSource } from '../widgets/image/attachment-source';
import { MediaLibraryService } from '../window/media-library.service';
import { openMediaLibrary } from './media-library.component';

/** An attachment name picked from the media library, shown as its image. */
@Component({
  selector: 'display-app-image-input',
  template: `
    <button type="button" class="pick" (click)="pick()">
      @if (source(); as source) {
        <span class="checkerboard"><img [src]="source" alt="Image Preview" /></span>
      } @else {
        <span class="empty">Select Image</span>
      }
    </button>
  `,
  styles: `
    .pick {
      display: block;
      padding: 0;
      border: 0;
      background: none;
      color: inherit;
      cursor: pointer;
    }
    .empty {
      display: flex;
      align-items: center;
      justify-content: center;
      width: 400px;
      height: 300px;
      box-sizing: border-box;
      border: 2px dashed currentColor;
    }
    .checkerboard {
      display: block;
      width: 400px;
      height: 300px;
      background: repeating-conic-gradient(#ccc 0% 25%, #fff 0% 50%) 0 0 / 20px 20px;
    }
    .checkerboard img {
      width: 100%;
      height: 100%;
      object-fit: contain;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class ImageInputComponent {
  readonly value = model<string>();

  private readonly dialog = inject(Dialog);
  // The library lives with the display route, not at the root.
  private readonly injector = inject(Injector);
  private readonly media = inject(MediaLibraryService);
  protected readonly source = computed(() => {
    const name = this.value();
    return name ? attachmentSource(this.media.attachments$()[name]) : undefined;
  });

  protected pick(): void {
    openMediaLibrary(this.dialog, this.injector).closed.subscribe((name) => name !== undefined && this.value.set(name));
  }
}
