import { type Dialog, DialogRef } from '@angular/cdk/dialog';
import { ChangeDetectionStrategy, Component, computed, inject, type Injector } from '@angular/core';
import { TranslateService } from '@ngx-translate/core';

import { ButtonComponent } from '../../ui-kit/buttons/button.component';
import { IconButtonComponent } from '../../ui-kit/buttons/icon-button.component';
import { DialogComponent } from '../../ui-kit/dialogs/dialog.component';
import { attachmentSource } from '../widgets/image/attachment-source';
import { MediaLibraryService } from '../window/media-library.service';
import { uploadRefusal } from './media-upload-rules';

/** The configuration's images: a click picks one by name; uploads add image files, deletes remove them. */
@Component({
  selector: 'display-app-media-library',
  imports: [ButtonComponent, DialogComponent, IconButtonComponent],
  template: `
    <qor-dialog>
      <div class="body">
        <h2>Media Library</h2>
        <div class="tiles">
          @for (tile of tiles(); track tile.name) {
            <div class="tile" role="button" tabindex="0" [attr.data-name]="tile.name" (click)="dialogRef.close(tile.name)" (keydown.enter)="dialogRef.close(tile.name)">
              <!-- Only an <img> draws the picture: an SVG's scripts never run. -->
              <img [src]="tile.source" [alt]="tile.name" />
              <qor-icon-button class="delete" icon="delete" label="Delete image" size="small" (click)="$event.stopPropagation(); media.deleteAttachment(tile.name)" />
              <span class="name">{{ tile.name }}</span>
            </div>
          }
        </div>
        <div class="actions">
          <input #chooser class="chooser" type="file" accept="image/*" multiple hidden (change)="upload(chooser)" />
          <qor-button class="upload" label="Upload Image" icon="upload" (click)="chooser.click()" />
          <qor-button class="cancel" label="Cancel" (click)="dialogRef.close()" />
        </div>
      </div>
    </qor-dialog>
  `,
  styles: `
    :host {
      display: block;
      width: 100%;
      height: 100%;
    }
    qor-dialog {
      height: 100%;
    }
    .body {
      display: flex;
      flex-direction: column;
      gap: 12px;
      height: 100%;
      padding: 24px;
      box-sizing: border-box;
    }
    .tiles {
      flex: 1;
      min-height: 0;
      overflow: auto;
      display: grid;
      grid-template-columns: repeat(auto-fill, minmax(150px, 1fr));
      grid-auto-rows: min-content;
      gap: 12px;
    }
    .tile {
      position: relative;
      display: flex;
      flex-direction: column;
      gap: 4px;
      padding: 8px;
      border-radius: 4px;
      background: var(--background-bg-default);
      cursor: pointer;
    }
    .tile img {
      width: 100%;
      aspect-ratio: 4 / 3;
      object-fit: contain;
    }
    .delete {
      position: absolute;
      top: 4px;
      right: 4px;
    }
    .name {
      overflow: hidden;
      text-overflow: ellipsis;
      white-space: nowrap;
    }
    .actions {
      display: flex;
      justify-content: flex-end;
      gap: 8px;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class MediaLibraryComponent {
  protected readonly dialogRef = inject<DialogRef<string>>(DialogRef);
  protected readonly media = inject(MediaLibraryService);
  private readonly translate = inject(TranslateService);
  protected readonly tiles = computed(() =>
    Object.entries(this.media.attachments$()).map(([name, attachment]) => ({ name, source: attachmentSource(attachment) ?? '' })),
  );

  protected async upload(chooser: HTMLInputElement): Promise<void> {
    const files = [...(chooser.files ?? [])];
    // The same file chosen again must fire another change.
    chooser.value = '';
    for (const file of files) {
      const refusal = uploadRefusal(file);
      if (refusal) window.alert(this.translate.instant(refusal, { name: file.name }));
      else await this.media.addAttachment(file);
    }
  }
}

/** Opens the library at 80 % of the window; `injector` reaches the route's media library. The chosen name, if any. */
export function openMediaLibrary(dialog: Dialog, injector: Injector): DialogRef<string> {
  return dialog.open<string>(MediaLibraryComponent, { width: '80vw', height: '80vh', injector });
}
