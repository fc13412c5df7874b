import { Injectable, signal } from '@angular/core';

import { BUILT_IN_ATTACHMENTS } from '../../config/display/built-in-display';
import type { DisplayAttachment } from '../../config/display/qor-display-config';

/** The images the display's widgets draw, by name; the built-in ones until a configuration brings its own. */
@Injectable()
export class MediaLibraryService {
  private readonly attachments = signal<Readonly<Record<string, DisplayAttachment>>>({ ...BUILT_IN_ATTACHMENTS });

  /** Read only; follows every change. */
  readonly attachments$ = this.attachments.asReadonly();

  init(attachments: Readonly<Record<string, DisplayAttachment>>): void {
    this.attachments.set({ ...attachments });
  }

  getAttachments(): Readonly<Record<string, DisplayAttachment>> {
    return this.attachments();
  }

  getAttachment(name: string): DisplayAttachment | undefined {
    return this.attachments()[name];
  }

  /** Stores the file under its name as its media type and bare Base64; one of the same name is replaced. */
  async addAttachment(file: File): Promise<void> {
    const dataUrl = await new Promise<string>((resolve, reject) => {
      const reader = new FileReader();
      reader.onload = () => resolve(String(reader.result));
      reader.onerror = () => reject(reader.error ?? new Error(`Unable to read ${file.name}`));
      reader.readAsDataURL(file);
    });
    const data = dataUrl.slice(dataUrl.indexOf(',') + 1);
    this.attachments.update((all) => ({ ...all, [file.name]: { content_type: file.type, data } }));
  }

  deleteAttachment(name: string): void {
    this.attachments.update(({ [name]: _gone, ...rest }) => rest);
  }
}
